// Resource numbers of the library, shared by the resource script and the code.
#pragma once

#define IDR_VERSION 1
