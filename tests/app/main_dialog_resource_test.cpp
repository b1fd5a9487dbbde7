// The main dialog and the program icon as they are compiled into the program:
// reads the dialog template and the icon directory back from the resources.
#include "resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Predefined class ordinals as they appear in control entries; TextOrOrdinal returns them as "#"
// plus the decimal number, for example "#128" for the button class.
const WORD BUTTON_CLASS = 0x0080;
const WORD EDIT_CLASS = 0x0081;
const WORD STATIC_CLASS = 0x0082;

// Reads a compiled extended dialog template field by field.
class CTemplateReader
{
public:
    // The reader keeps no length, so every read trusts that the data follows the template layout.
    explicit CTemplateReader(const BYTE* pData) : m_pData(pData) {}

    WORD Word() { return Read<WORD>(); }
    DWORD Dword() { return Read<DWORD>(); }
    short Short() { return Read<short>(); }
    BYTE Byte() { return Read<BYTE>(); }
    // A string, or an ordinal given as "#<number>".
    std::string TextOrOrdinal()
    {
        // 0xFFFF marks an ordinal, and the word after it is the number; otherwise the field is a
        // NUL-terminated UTF-16 string.
        if (Peek() == 0xFFFF)
        {
            Word();
            return "#" + std::to_string(Word());
        }
        std::string strText;
        for (WORD c = Word(); c != 0; c = Word())
            strText += static_cast<char>(c);
        return strText;
    }
    // Rounds up to a multiple of four: offset 21 becomes 24, while 24 stays 24.
    void AlignDword() { m_nOffset = (m_nOffset + 3) & ~size_t(3); }
    void Skip(size_t nBytes) { m_nOffset += nBytes; }

private:
    // Looks at the next word without moving, so TextOrOrdinal can choose between ordinal and
    // string before consuming anything.
    WORD Peek() const
    {
        WORD n;
        memcpy(&n, m_pData + m_nOffset, sizeof(n));
        return n;
    }
    template <class T> T Read()
    {
        T value;
        // memcpy allows reads at any offset, including ones not aligned for T.
        memcpy(&value, m_pData + m_nOffset, sizeof(T));
        m_nOffset += sizeof(T);
        return value;
    }

    const BYTE* m_pData;
    size_t m_nOffset = 0;
};

struct CControl
{
    DWORD nExStyle;
    DWORD nStyle;
    short x, y, cx, cy;
    int nId;
    std::string strClass;
    std::string strText;
};

const BYTE* LoadResourceBytes(LPCSTR pszType, int nId)
{
    // A null module means the running executable, whose resources are the compiled ones under
    // test; the result is null when the resource is absent or fails to load.
    HRSRC hResource = FindResourceA(nullptr, MAKEINTRESOURCEA(nId), pszType);
    HGLOBAL hLoaded = hResource ? LoadResource(nullptr, hResource) : nullptr;
    return hLoaded ? static_cast<const BYTE*>(LockResource(hLoaded)) : nullptr;
}

TEST(MainDialogResource, FrameCaptionAndFont)
{
    const BYTE* pData = LoadResourceBytes(MAKEINTRESOURCEA(5) /* RT_DIALOG */, IDD_CONVERT_DIALOG);
    ASSERT_NE(pData, nullptr);
    CTemplateReader reader(pData);
    ASSERT_EQ(reader.Word(), 1); // extended template
    ASSERT_EQ(reader.Word(), 0xFFFF);
    reader.Dword(); // help id
    EXPECT_EQ(reader.Dword(), DWORD(WS_EX_APPWINDOW));
    // Only the wanted bits are required, so style bits added by the resource compiler do not fail
    // the test.
    const DWORD nStyle = reader.Dword();
    const DWORD nWanted = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    EXPECT_EQ(nStyle & nWanted, nWanted);
    // The dialog has no minimise or maximise box and cannot be resized.
    EXPECT_EQ(nStyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    // The control count must agree with the eight entries ControlsInTabOrder checks.
    EXPECT_EQ(reader.Word(), 8); // controls
    EXPECT_EQ(reader.Short(), 0);
    EXPECT_EQ(reader.Short(), 0);
    EXPECT_EQ(reader.Short(), 327);
    EXPECT_EQ(reader.Short(), 114);
    EXPECT_EQ(reader.TextOrOrdinal(), ""); // no menu
    EXPECT_EQ(reader.TextOrOrdinal(), ""); // the standard dialog class
    EXPECT_EQ(reader.TextOrOrdinal(), "Korvane TinctWeaver Preset Converter");
    ASSERT_TRUE(nStyle & DS_SETFONT);
    // Point size of the dialog font, followed by the weight, italic and charset fields that are
    // skipped, then the face name.
    EXPECT_EQ(reader.Word(), 10);
    reader.Word();
    reader.Byte();
    reader.Byte();
    EXPECT_EQ(reader.TextOrOrdinal(), "MS Sans Serif");
}

TEST(MainDialogResource, ControlsInTabOrder)
{
    const BYTE* pData = LoadResourceBytes(MAKEINTRESOURCEA(5), IDD_CONVERT_DIALOG);
    ASSERT_NE(pData, nullptr);
    CTemplateReader reader(pData);
    // The version, signature, help id, extended style and style fields take 2+2+4+4+4 = 16 bytes.
    reader.Skip(2 + 2 + 4 + 4 + 4);
    const WORD nCount = reader.Word();
    // Skips x, y, cx and cy, four shorts of two bytes each.
    reader.Skip(8);
    reader.TextOrOrdinal();
    reader.TextOrOrdinal();
    reader.TextOrOrdinal();
    // Point size, weight, italic and charset; these font fields exist only because DS_SETFONT is
    // set, as FrameCaptionAndFont checks.
    reader.Skip(2 + 2 + 1 + 1);
    reader.TextOrOrdinal();

    std::vector<CControl> aControls;
    for (WORD i = 0; i < nCount; ++i)
    {
        // Each control entry starts on a four-byte boundary after the variable-length strings
        // before it.
        reader.AlignDword();
        CControl c;
        reader.Dword(); // help id
        c.nExStyle = reader.Dword();
        c.nStyle = reader.Dword();
        c.x = reader.Short();
        c.y = reader.Short();
        c.cx = reader.Short();
        c.cy = reader.Short();
        c.nId = static_cast<int>(reader.Dword());
        c.strClass = reader.TextOrOrdinal();
        c.strText = reader.TextOrOrdinal();
        // A word counting the bytes of creation data follows the texts; skipping them reaches the
        // next control.
        reader.Skip(reader.Word());
        aControls.push_back(c);
    }

    struct CExpected
    {
        int nId;
        WORD nClass;
        DWORD nKind; // button type or static alignment
        const char* szText;
        short x, y, cx, cy;
        bool bTabStop;
    };
    const std::string kInstructions =
        "1. Enter the desired target subfolder name in the field below.\n2. Click Convert button, "
        "select the folder that holds TinctWeaver 2.5 presets and click OK button.\n3. If "
        "necessary, repeat steps 1 and 2 above, entering another target subfolder name.";
    // Rows follow the template's control order, which is the dialog's tab order.
    const std::vector<CExpected> aExpected = {
        {IDOK, BUTTON_CLASS, BS_DEFPUSHBUTTON, "Close", 270, 93, 50, 14, true},
        {-1, STATIC_CLASS, SS_LEFT, kInstructions.c_str(), 7, 20, 313, 27, false},
        {IDC_CONVERT, BUTTON_CLASS, BS_PUSHBUTTON, "Convert", 7, 93, 50, 14, true},
        {IDC_SUBFOLDER, EDIT_CLASS, 0, "", 186, 49, 134, 12, true},
        {-1, STATIC_CLASS, SS_LEFT, "Target subfolder name : TinctWeaver 3 > -- My Favorites -- >",
         7, 51, 177, 9, false},
        {IDC_SHOW_IN_FOLDER, BUTTON_CLASS, BS_PUSHBUTTON, "Show in folder", 61, 93, 98, 14, true},
        {-1, STATIC_CLASS, SS_CENTER,
         "Convert all TinctWeaver 2.5 saved settings in a folder to TinctWeaver 3 format.", 7, 7,
         313, 11, false},
        {-1, STATIC_CLASS, SS_LEFT,
         "After conversion, TinctWeaver 2.5 transitions will appear in --My Favorites-- "
         "subfolders within\nTinctWeaver 3 > Effects Browser.",
         7, 66, 313, 21, false},
    };
    ASSERT_EQ(aControls.size(), aExpected.size());
    for (size_t i = 0; i < aExpected.size(); ++i)
    {
        const CExpected& e = aExpected[i];
        const CControl& c = aControls[i];
        SCOPED_TRACE("control " + std::to_string(i) + " " + e.szText);
        // Casting to short makes an id stored as either 0x0000FFFF or 0xFFFFFFFF compare equal to
        // -1.
        EXPECT_EQ(static_cast<short>(c.nId), e.nId);
        EXPECT_EQ(c.strClass, "#" + std::to_string(e.nClass));
        EXPECT_EQ(c.strText, e.szText);
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, e.y);
        EXPECT_EQ(c.cx, e.cx);
        EXPECT_EQ(c.cy, e.cy);
        EXPECT_EQ((c.nStyle & WS_TABSTOP) != 0, e.bTabStop);
        EXPECT_TRUE(c.nStyle & WS_VISIBLE);
        if (e.nClass == BUTTON_CLASS)
        {
            EXPECT_EQ(c.nStyle & BS_TYPEMASK, e.nKind);
        }
        else if (e.nClass == STATIC_CLASS)
        {
            EXPECT_EQ(c.nStyle & SS_TYPEMASK, e.nKind);
        }
        else
        {
            // The edit field must have a border and horizontal auto-scroll and must be a single
            // line.
            EXPECT_EQ(c.nStyle & (WS_BORDER | ES_AUTOHSCROLL | ES_MULTILINE),
                      DWORD(WS_BORDER | ES_AUTOHSCROLL));
        }
        // Only the instructions carry the thin sunken edge.
        EXPECT_EQ((c.nExStyle & WS_EX_STATICEDGE) != 0, i == 1);
    }
}

TEST(ProgramIcon, Has32And16PixelImages)
{
#pragma pack(push, 2)
    // Two-byte packing makes each entry 14 bytes, the layout of entries in a compiled icon group.
    struct CGroupEntry
    {
        BYTE nWidth, nHeight, nColors, nReserved;
        WORD nPlanes, nBitCount;
        DWORD nBytes;
        WORD nId;
    };
#pragma pack(pop)
    const BYTE* pData = LoadResourceBytes(MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, IDR_MAINFRAME);
    ASSERT_NE(pData, nullptr);
    // The group header is three words: reserved, resource type and image count.
    WORD aHeader[3];
    memcpy(aHeader, pData, sizeof(aHeader));
    ASSERT_EQ(aHeader[1], 1); // icon, not cursor
    std::vector<int> aSizes;
    for (WORD i = 0; i < aHeader[2]; ++i)
    {
        CGroupEntry entry;
        // Entries follow the 6-byte header back to back.
        memcpy(&entry, pData + 6 + i * sizeof(CGroupEntry), sizeof(entry));
        EXPECT_EQ(entry.nWidth, entry.nHeight);
        aSizes.push_back(entry.nWidth);
    }
    // The order matters too: the 32-pixel image comes before the 16-pixel one.
    EXPECT_EQ(aSizes, (std::vector<int>{32, 16}));
}

} // namespace
