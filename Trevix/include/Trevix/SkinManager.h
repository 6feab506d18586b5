#pragma once
// CSkinManager: the process-wide skin (black or white). It answers from constant tables which
// image file, image resource, colour or colours and font a control uses under the skin in force,
// forwards the trade colours and trade fonts of the face scheme, keeps the skin type in the skin
// setup INI file and switches the skin at run time.
//
// Lookups that find their key return 1 and fill their out arguments for the skin in force;
// lookups that do not find it return 0 and leave them as they were. User-interface thread only.
#include <Trevix/FaceSchemeDefs.h>

class CFont;

class TREVIX_API CSkinManager
{
public:
    // Instance -----------------------------------------------------------------------------------
    // Created (white skin) on the first call; kept until Purge.
    static CSkinManager* Ins();
    static void Purge();

    E_SkinType GetSkinType() const { return m_eSkinType; }
    // "IoViewFace_Black.xml", "IoViewFace_White.xml", empty for any other type.
    CString GetIoViewFaceFileName() const;
    // The user's configuration folder followed by GetIoViewFaceFileName().
    CString GetIoViewFacePath(const CString& StrUser) const;

    // Skin type ------------------------------------------------------------------------------------
    // Reads the skin type from the skin setup file (0 when it has none); with bLoadTrade also
    // reads the trade-module file into the face scheme.
    void Initialize(bool bLoadTrade);
    // Saves the view faces of the old skin, switches, stores the new type in the skin setup file
    // and rebuilds the face scheme.
    void ChangeSkinType(const E_SkinType& eType, const CString& StrSchemeName);

    // Lookups ----------------------------------------------------------------------------------------
    unsigned long GetImagePath(const E_SkinImgPath& eKey, CString& StrPath, const CString& StrSubFolder);
    unsigned long GetImageID(const E_SkinImgID& eKey, int& nID);
    // Column 2 gives the black skin's id, column 1 the white skin's; 0 for any other column.
    unsigned long GetTradeImageID(const E_SkinImgID& eKey, int& nID, const int& nColumn);
    unsigned long GetOneColor(const E_SkinOneColor& eKey, unsigned long& clr);
    unsigned long GetThreeColor(const E_SkinThreeColor& eKey, unsigned long& clr1, unsigned long& clr2,
                                unsigned long& clr3);
    unsigned long GetFont(const E_SkinFont& eKey, LOGFONTW& font);

    // Trade colours and fonts of the face scheme -----------------------------------------------------
    // 0x6F6F6F for a key outside 0 to 95.
    COLORREF GetTradeColor(const E_SysColorTrade& eKey);
    // Rising and falling prices: red up and green down when the scheme's H5 raise-red flag is set.
    COLORREF GetTradeColorUp();
    COLORREF GetTradeColorDown();
    // A key outside 0 to 7 is taken as the nearest valid key.
    LOGFONTW GetTradeFont(const E_SysFontTrade& eKey);
    // Creates the trade font into font (which holds none yet) with an installed face; returns &font.
    CFont* GetTradeFont(const E_SysFontTrade& eKey, CFont& font);

private:
    CSkinManager();
    ~CSkinManager();
    CSkinManager(const CSkinManager&);
    CSkinManager& operator=(const CSkinManager& other);

    CString GetImgRootPath(bool bShared, const CString& StrSubFolder);

    E_SkinType m_eSkinType;

    static CSkinManager* s_pInstance;
};
