#pragma once
#include <string>

// Switches the C library to a locale whose decimal separator is a comma for as
// long as it lives, and restores the previous locale afterwards. Name() is
// null when no such locale is installed (scripts/setup generates de_DE.UTF-8
// on Linux; Windows knows "German").
class CCommaLocale
{
public:
    CCommaLocale();
    ~CCommaLocale();
    CCommaLocale(const CCommaLocale&) = delete;
    CCommaLocale& operator=(const CCommaLocale&) = delete;

    const char* Name() const { return m_pszName; }

private:
    std::string m_strPrevious;
    const char* m_pszName = nullptr;
};
