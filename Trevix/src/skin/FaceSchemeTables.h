#pragma once
// The face scheme's constant tables (defined in FaceSchemeTables.cpp, built when Trevix loads).
#include <Trevix/FaceSchemeDefs.h>

namespace FaceSchemeTables
{
extern T_SysColorObject s_astSysColorObject[ESCCount];
extern T_SysColorTradeObject s_astSysColorTradeObject[ESCTradeCount];
extern T_SysDefaultFontObject s_astSysDefaultFontObject[16];
extern const T_FontSuffixObject s_astFontSuffixObject[ESFTCount];
extern const T_SkinNameObject s_astSkinNameObject[2];
extern const CString s_aStrSysStyle[5];
extern const CString s_StrConfigFolder;     // "./config/"
extern const CString s_StrDefaultFaceIni;   // "/default_face.ini"

// The style whose INI section the scheme reads its defaults from.
const long DefaultStyleIndex = 1;
// Rows of the default-font table that belong to each font (height, weight, character set,
// output precision in this order), indexed by E_SysFont.
extern const int s_aFontValueRow[4];
}
