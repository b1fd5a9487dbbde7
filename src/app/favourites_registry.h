#pragma once
// Reading string values of the registry. Windows only.

// Reads the string value pszValueName of HKEY_LOCAL_MACHINE\pszSubkey, in the
// 32-bit view, into pszBuffer of nSize bytes: REG_SZ as stored, REG_EXPAND_SZ
// with environment variables expanded. False for a null argument, nSize
// above 1024, a missing key or value, any other type, or text that does not
// fit with its terminating NUL.
bool ReadRegistryString(const char* pszSubkey, const char* pszValueName, char* pszBuffer,
                        unsigned long nSize);
