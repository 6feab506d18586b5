#pragma once
// The records of one answer grouped by what they describe (a contract, a market), groups in the
// order of their first records: an answer of more records than whole records may be made of
// becomes one record per group. The index costs a few bytes a record, whatever the records hold.
#include <stddef.h>
#include <vector>

class CRecordGroups
{
public:
    // Puts each of nRecords records into its group: hashOf(i) is record i's hash, same(i, j) true
    // when records i and j describe the same thing. False as soon as there would be more than
    // nMaxGroups groups.
    template <class HashOf, class Same>
    bool Build(size_t nRecords, size_t nMaxGroups, HashOf hashOf, Same same)
    {
        m_aGroupOf.assign(nRecords, 0);
        m_aFirst.clear();
        size_t nSlots = 16;
        while (nSlots < 2 * (nMaxGroups + 1))
            nSlots *= 2;
        std::vector<T_Slot> aSlots(nSlots);
        const size_t nMask = nSlots - 1;
        for (size_t i = 0; i < nRecords; ++i)
        {
            const unsigned int uHash = hashOf(i);
            for (size_t s = uHash & nMask;; s = (s + 1) & nMask)
            {
                T_Slot& slot = aSlots[s];
                if (slot.m_uGroup == 0)
                {
                    if (m_aFirst.size() == nMaxGroups)
                        return false;
                    m_aFirst.push_back(static_cast<unsigned int>(i));
                    slot.m_uHash = uHash;
                    slot.m_uGroup = static_cast<unsigned int>(m_aFirst.size());
                    m_aGroupOf[i] = slot.m_uGroup - 1;
                    break;
                }
                if (slot.m_uHash == uHash && same(m_aFirst[slot.m_uGroup - 1], i))
                {
                    m_aGroupOf[i] = slot.m_uGroup - 1;
                    break;
                }
            }
        }
        return true;
    }

    size_t GroupCount() const { return m_aFirst.size(); }
    unsigned int GroupOf(size_t nRecord) const { return m_aGroupOf[nRecord]; }
    bool IsFirstOfGroup(size_t nRecord) const { return m_aFirst[m_aGroupOf[nRecord]] == nRecord; }

private:
    struct T_Slot
    {
        unsigned int m_uHash = 0;
        unsigned int m_uGroup = 0;   // group number + 1; 0: free
    };

    std::vector<unsigned int> m_aGroupOf;   // per record
    std::vector<unsigned int> m_aFirst;     // per group: its first record
};
