// The face scheme's font objects: the process-wide cache behind GetSysFontObject and the font
// creation it uses.
#include <Trevix/FaceScheme.h>
#include <fw/Gdi.h>
#include <vector>

namespace
{
// A font is made from these fields of a description only, so they are what a cached font is
// compared by.
struct FontKey
{
    LONG lfHeight;
    LONG lfWeight;
    WCHAR lfFaceName[LF_FACESIZE];

    explicit FontKey(const LOGFONTW& font) : lfHeight(font.lfHeight), lfWeight(font.lfWeight)
    {
        memset(lfFaceName, 0, sizeof(lfFaceName));
        wcsncpy(lfFaceName, font.lfFaceName, LF_FACESIZE - 1);
    }
    bool operator==(const FontKey& other) const
    {
        return lfHeight == other.lfHeight && lfWeight == other.lfWeight &&
               wcsncmp(lfFaceName, other.lfFaceName, LF_FACESIZE) == 0;
    }
};

// Five font objects (the four system fonts and one for every other index), made on first use
// and destroyed when Trevix unloads. A window may still hold the handle a slot had before its
// description changed, so a replaced handle is kept (and reused when that description comes
// back) rather than deleted while the process runs.
class FontCache
{
public:
    static const int SlotCount = 5;

    CFont* Get(int nSlot, const LOGFONTW& description)
    {
        Slot& slot = m_aSlots[nSlot];
        const FontKey key(description);
        if (slot.font.GetSafeHandle() != NULL && slot.bHasKey && slot.key == key)
            return &slot.font;

        if (slot.font.GetSafeHandle() != NULL && slot.bHasKey)
            m_retired.push_back(Retired{slot.key, static_cast<HFONT>(slot.font.Detach())});
        else if (slot.font.GetSafeHandle() != NULL)
            slot.font.DeleteObject();
        slot.bHasKey = false;

        for (size_t i = 0; i < m_retired.size(); ++i)
        {
            if (m_retired[i].key == key)
            {
                slot.font.Attach(m_retired[i].hFont);
                m_retired.erase(m_retired.begin() + static_cast<std::ptrdiff_t>(i));
                slot.key = key;
                slot.bHasKey = true;
                return &slot.font;
            }
        }
        if (CFaceScheme::CreateFontIndirectW(slot.font, &description))
        {
            slot.key = key;
            slot.bHasKey = true;
        }
        return &slot.font;
    }

    ~FontCache()
    {
        for (const Retired& retired : m_retired)
            ::DeleteObject(retired.hFont);
    }

private:
    struct Slot
    {
        CFont font;
        FontKey key{LOGFONTW()};
        bool bHasKey = false;
    };
    struct Retired
    {
        FontKey key;
        HFONT hFont;
    };

    Slot m_aSlots[SlotCount];
    std::vector<Retired> m_retired;
};

FontCache& TheFontCache()
{
    static FontCache s_cache;
    return s_cache;
}
}

CFont* CFaceScheme::GetSysFontObject(E_SysFont eFont)
{
    const bool bSystemFont = eFont >= 0 && eFont < ESFCount;
    const int nSlot = bSystemFont ? static_cast<int>(eFont) : FontCache::SlotCount - 1;
    return TheFontCache().Get(nSlot, bSystemFont ? m_aSysFont[eFont] : m_stDefaultFont);
}

int CFaceScheme::CreateFontIndirectW(CFont& font, const LOGFONTW* pFont)
{
    if (pFont == NULL)
        return 0;
    font.DeleteObject();
    LOGFONTW record;
    memset(&record, 0, sizeof(record));
    record.lfHeight = pFont->lfHeight;
    record.lfWeight = pFont->lfWeight;
    memcpy(record.lfFaceName, pFont->lfFaceName, sizeof(record.lfFaceName));
    record.lfFaceName[LF_FACESIZE - 1] = L'\0';
    record.lfCharSet = wcscmp(record.lfFaceName, L"System") == 0 ? ANSI_CHARSET : DEFAULT_CHARSET;
    return font.CreateFontIndirect(&record) ? 1 : 0;
}
