/*
 * Formats a skipped packet's wire type into the process's trace log.
 */
#include "QuoteTrace.h"
#include <share/TraceLog.h>

void TraceSkippedAnswer(int nWireType)
{
    CTraceLog::Ptr()->TraceLog(L"行情插件数据回包错误: 错误包的类型为 %d \n", nWireType);
}
