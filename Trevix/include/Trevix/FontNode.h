#pragma once
// CFontNode: one font description, a bare LOGFONTW (92 bytes, no other state), so a node can be
// passed wherever a LOGFONTW* is expected.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>

class TREVIX_API CFontNode : public LOGFONTW
{
public:
    // The system's message font.
    CFontNode();
    CFontNode(const CFontNode& other);
    CFontNode& operator=(const CFontNode& other);
    ~CFontNode() {}

    // Copies the record; nothing for null or for the node itself.
    void SetFont(const LOGFONTW* pFont);

    // The system's message font (non-client metrics).
    static void GetMessageFont(LOGFONTW& font);
};
