#pragma once
// The one font object that the cells of a class with fonts of their own share (private to the
// library): made again only when a cell asks with another description. Painting selects the
// object and then asks again (to measure) while it is still selected; deleting it then would
// fail on Windows and leak the handle, and its handle would no longer be the one selected.
#include <fw/Gdi.h>
#include <string.h>

class CSharedCellFont
{
public:
    // The object made from *plf (its handle stays null when no font could be made).
    CFont* For(const LOGFONTW* plf)
    {
        if (m_font.GetSafeHandle() == NULL || memcmp(&m_lfMade, plf, sizeof(LOGFONTW)) != 0)
        {
            m_font.DeleteObject();
            if (m_font.CreateFontIndirect(plf))
            {
                m_lfMade = *plf;
            }
        }
        return &m_font;
    }

private:
    CFont m_font;
    LOGFONTW m_lfMade = {};
};
