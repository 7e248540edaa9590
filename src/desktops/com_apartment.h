// COM on a thread of another program, in the apartment that program gave
// it: the module never changes a thread's apartment. A thread in one of its
// own (single-threaded or multithreaded) uses it as it is; a thread in none
// uses the process's multithreaded apartment without joining it, kept alive
// meanwhile by CoIncrementMTAUsage (Windows 8 and later), and without that
// function does no COM at all. ole32's functions are bound at run time: the
// module loads, and only fails, where they are missing. Never used from
// DllMain, where the loader's lock is held.
#pragma once

#include <windows.h>

class BorrowedApartment {
public:
    BorrowedApartment();   // joins nothing; keeps the MTA alive for a thread in none
    ~BorrowedApartment();  // lets the MTA go again
    BorrowedApartment(const BorrowedApartment&) = delete;
    BorrowedApartment& operator=(const BorrowedApartment&) = delete;

    // A new object of class `type` as its interface `iid`, in the apartment
    // that the thread has or borrows; null when COM cannot be had or the
    // class is not there. The caller releases it.
    void* Create(REFCLSID type, REFIID iid) const;

private:
    bool usable_ = false;
    HANDLE mtaUsage_ = nullptr;  // CoIncrementMTAUsage's cookie while the thread borrows the MTA
};
