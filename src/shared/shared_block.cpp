// Attach and detach: map the shared block into this process, and unmap it;
// the options in it by index.
#include "shared_block.h"

#include "fixed_texts.h"

SharedBlock* sharedBlock   = nullptr;
HINSTANCE    moduleHandle  = nullptr;
HANDLE       mappingHandle = nullptr;

namespace {

// Fixed room for the token's user, and for a list that allows that user in.
union UserRoom {
    TOKEN_USER user;
    BYTE       room[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
};
struct UserAcl {
    ACL                acl;
    ACCESS_ALLOWED_ACE ace;
    BYTE               sid[SECURITY_MAX_SID_SIZE];
};
// The integrity label: processes of every level, the lowest ("untrusted",
// S-1-16-0) up, may write. Built as the system lays it out, so that the
// library still loads where the label's call is missing; a constant, which
// the descriptor only points to and the system only reads.
struct LabelAcl {
    ACL         acl;
    ACE_HEADER  header;
    ACCESS_MASK mask;
    SID         level;
};
constexpr LabelAcl kUntrustedUpLabel = {
    {ACL_REVISION, 0, sizeof(LabelAcl), 1, 0},
    {SYSTEM_MANDATORY_LABEL_ACE_TYPE, 0, sizeof(LabelAcl) - sizeof(ACL)},
    SYSTEM_MANDATORY_LABEL_NO_WRITE_UP,
    {SID_REVISION, 1, SECURITY_MANDATORY_LABEL_AUTHORITY, {SECURITY_MANDATORY_UNTRUSTED_RID}},
};

// The mapping belongs to the user whose process makes it, for every process
// of that user at any integrity level, and to no one else: with the default
// security an elevated first process (Quibra started at sign-in as
// administrator) would make a block that the user's other programs can
// neither open nor write below its own integrity level. The same holds for
// every mapping the library shares.
HANDLE CreateMapping(const char* name, DWORD bytes)
{
    UserRoom user;
    UserAcl access;
    SECURITY_DESCRIPTOR descriptor;
    SECURITY_ATTRIBUTES attributes = {sizeof(attributes), &descriptor, FALSE};
    HANDLE token = nullptr;
    DWORD size = 0;
    const BOOL own = OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)
        && GetTokenInformation(token, TokenUser, &user, sizeof(user), &size)
        && InitializeAcl(&access.acl, sizeof(access), ACL_REVISION)
        && AddAccessAllowedAce(&access.acl, ACL_REVISION, FILE_MAP_ALL_ACCESS, user.user.User.Sid)
        && InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION)
        && SetSecurityDescriptorDacl(&descriptor, TRUE, &access.acl, FALSE)
        && SetSecurityDescriptorSacl(&descriptor, TRUE, const_cast<ACL*>(&kUntrustedUpLabel.acl), FALSE);
    if (token != nullptr)
        CloseHandle(token);
    HANDLE mapping = nullptr;
    if (own)
        mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, bytes, name);
    // A system without integrity labels refuses the label (before Vista it
    // asks a privilege for it): the block is then made as it always was.
    if (mapping == nullptr)
        mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, bytes, name);
    return mapping;
}

}  // namespace

void* MapNamedMemory(const char* name, DWORD size, HANDLE& mapping)
{
    // The first process creates the mapping; every later one opens the same
    // mapping, with its content, by name.
    mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name);
    if (mapping == nullptr)
        mapping = CreateMapping(name, size);
    if (mapping == nullptr)
        return nullptr;
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0);
    if (view == nullptr) {
        CloseHandle(mapping);
        mapping = nullptr;
    }
    return view;
}

volatile LONG& OptionInBlock(int index)
{
    SharedBlock& b = *sharedBlock;
    switch (index) {
    case 0:  return b.Filter;
    case 1:  return b.Minimize;
    default: return b.displayWatch.putWindowsBack;
    }
}

BOOL AttachSharedBlock(HINSTANCE module)
{
    void* view = MapNamedMemory(kMappingName, kSharedBlockSize, mappingHandle);
    if (view == nullptr)
        return FALSE;
    sharedBlock  = static_cast<SharedBlock*>(view);
    moduleHandle = module;
    return TRUE;
}

void UnmapNamedMemory(void* view, HANDLE mapping)
{
    if (view != nullptr)
        UnmapViewOfFile(view);
    if (mapping != nullptr)
        CloseHandle(mapping);
}

void DetachSharedBlock()
{
    UnmapNamedMemory(sharedBlock, mappingHandle);
    sharedBlock   = nullptr;
    mappingHandle = nullptr;
}
