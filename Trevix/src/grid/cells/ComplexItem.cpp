// CComplexItem: one item of a complex cell.
#include <Trevix/ComplexItem.h>

// Holds the text, data value and rectangle of one item. A new item starts with data 0 and an empty
// rectangle, which contains no point.
CComplexItem::CComplexItem() : m_lData(0), m_rect(0, 0, 0, 0)
{
}

CComplexItem::CComplexItem(const CComplexItem& item)
    : m_strText(item.m_strText), m_lData(item.m_lData), m_rect(item.m_rect)
{
}

CComplexItem& CComplexItem::operator=(const CComplexItem& item)
{
    if (this != &item)
    {
        m_strText = item.m_strText;
        m_lData = item.m_lData;
        m_rect = item.m_rect;
    }
    return *this;
}

CComplexItem::~CComplexItem()
{
}
