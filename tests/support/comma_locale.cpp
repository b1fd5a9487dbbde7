/*
 * Switches the whole C locale to the first listed name that exists and uses a comma decimal point,
 * and restores the saved locale if none does and again on destruction.
 */
#include "comma_locale.h"

#include <clocale>

// Copied into a string because later setlocale calls may overwrite the returned text.
CCommaLocale::CCommaLocale() : m_strPrevious(std::setlocale(LC_ALL, nullptr))
{
    static const char* const kNames[] = {"de_DE.UTF-8",         "de_DE.utf8", "de_DE",
                                         "German_Germany.1252", "German",     "de-DE"};
    for (const char* pszName : kNames)
    {
        if (std::setlocale(LC_ALL, pszName) && *std::localeconv()->decimal_point == ',')
        {
            m_pszName = pszName;
            return;
        }
    }
    std::setlocale(LC_ALL, m_strPrevious.c_str());
}

CCommaLocale::~CCommaLocale()
{
    std::setlocale(LC_ALL, m_strPrevious.c_str());
}
