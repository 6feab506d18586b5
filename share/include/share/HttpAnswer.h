#pragma once
// Reading an HTTP answer body into a CBuf: the read loop that CHttpReq and the monitoring-service
// client share. Its cost is linear in the body's size: the buffer is reserved once from the
// announced length, and without one it grows to at least twice its size whenever a chunk does
// not fit. A body beyond maxBytes is refused (as soon as the announced length shows it). With a
// deadline, a body still arriving when it passes is given up (WinHTTP's receive time-out bounds
// only each wait, so a peer sending a byte now and then would hold the reader for ever).
//
//   switch (ReadHttpAnswer(request, answer)) { case EHAR_COMPLETE: ... }
#include <share/ShareApi.h>
#include <share/Buf.h>
#include <windows.h>
#include <winhttp.h>

enum E_HttpAnswerRead
{
    EHAR_COMPLETE,  // read to its end, as long as announced (when a length was announced)
    EHAR_SHORT,     // ended before the announced length: the answer was cut off
    EHAR_BROKEN,    // a WinHTTP call failed, or the buffer could not grow
    EHAR_TOO_LARGE, // announced or grew beyond maxBytes; the rest is not read
    EHAR_TIMED_OUT, // not read to its end by the deadline
};

// The bound of an answer's body unless a caller gives another: far above any answer the
// monitoring service sends (a list of 10,000 rows is a few MB), far below exhausting memory.
const unsigned int kHttpAnswerLimit = 64u * 1024 * 1024;

// No deadline: the body may take as long as it comes.
const ULONGLONG kNoHttpAnswerDeadline = 0;

// Reads the body of a request whose answer has been received (WinHttpReceiveResponse) and
// appends it to answer. deadline: a GetTickCount64() value after which no further read starts
// (a read in progress ends at the latest after the request's receive time-out). On failure
// answer holds what was read before it.
SHARE_API E_HttpAnswerRead ReadHttpAnswer(HINTERNET request, CBuf& answer, unsigned int maxBytes = kHttpAnswerLimit,
                                          ULONGLONG deadline = kNoHttpAnswerDeadline);
