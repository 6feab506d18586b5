/*
 * Gives a new item record its starting colours and the list index -1, meaning not yet in a list.
 */
#include <Trevix/ComboCheckItem.h>

CComboCheckItem::CComboCheckItem()
    : m_dwReserved(0), m_clrText(0), m_clrSecond(0x7DFF00), m_nListIndex(-1)
{
}
