#pragma once
// Reading the optional fields of a contract or price record by its presence bits, and storing
// one wire field into its model record: shared by the unpacker and the pushed-price records.
#include "PresenceFields.h"
#include "WireReader.h"
#include "WireText.h"
#include <fw/Core.h>

// Reads the optional fields of a record of nRecord bytes (at pRecord) from nFixed on, in bit
// order, each into the model record at pTarget. A field that would pass the record's end ends
// the walk.
template <class FieldSink>
inline void ReadPresenceFields(const unsigned char* pRecord, size_t nRecord, size_t nFixed, const unsigned int* puMasks,
                               int nWords, const T_PresenceField* pTable, int nBits, FieldSink sink)
{
    size_t nPos = nFixed;
    for (int nWord = 0; nWord < nWords; ++nWord)
    {
        unsigned int uMask = puMasks[nWord];
        while (uMask)
        {
            const int nBit = nWord * 32 + __builtin_ctz(uMask);
            uMask &= uMask - 1;
            if (nBit >= nBits)
                return;
            const T_PresenceField& field = pTable[nBit];
            if (field.m_nWireSize == 0)
                continue;
            if (nPos > nRecord || field.m_nWireSize > nRecord - nPos)
                return;
            sink(field, nBit, pRecord + nPos);
            nPos += field.m_nWireSize;
        }
    }
}

// Stores one wire field into a model record by its kind.
inline void StoreField(unsigned char* pTarget, const T_PresenceField& field, const unsigned char* pWire, unsigned int uCodePage)
{
    unsigned char* pModel = pTarget + field.m_nOffset;
    switch (field.m_eKind)
    {
    case EPK_Raw4:
        memcpy(pModel, pWire, 4);
        break;
    case EPK_Raw8:
        memcpy(pModel, pWire, 8);
        break;
    case EPK_U8:
        *reinterpret_cast<int*>(pModel) = pWire[0];
        break;
    case EPK_U8Level:
        *reinterpret_cast<int*>(pModel) = pWire[0] == 9 ? 4 : (pWire[0] & 3);
        break;
    case EPK_U16:
        *reinterpret_cast<int*>(pModel) = static_cast<int>(ReadLe16(pWire));
        break;
    case EPK_U32Div10000:
        *reinterpret_cast<float*>(pModel) = static_cast<float>(ReadLe32(pWire)) / 10000.0f;
        break;
    case EPK_Text:
        if (uCodePage != 0)
            UnpackWireText(pWire, field.m_nWireSize, uCodePage, *reinterpret_cast<CString*>(pModel));
        break;
    default:
        break;
    }
}
