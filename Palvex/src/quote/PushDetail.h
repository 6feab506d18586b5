#pragma once
// T_PushDetail: which fields a pushed price carried, a copy of the presence block that closes
// the pushed CRealtimePrice (four 32-bit masks and 8 further bytes). WM_QUOTE_DETAIL carries a new
// one in lParam; the window that receives the message frees it with delete.
#include <Zephan/RealtimePrice.h>

struct T_PushDetail
{
    unsigned int masks[CRealtimePrice::MaskWords];
    unsigned char rest[8];
};
static_assert(sizeof(T_PushDetail) == 24, "the presence block is 24 bytes");
