#pragma once
// CRequestTurn: tells a dialog whether an answer is the one to its own request. The hub hands
// every answer of a type to every listener, in the order the requests were sent; a dialog that
// closed before its answer came leaves that answer to the next dialog of its kind. Each request
// type has a process-wide count of requests sent and answers seen: a dialog takes a ticket when
// it sends and accepts only the answer whose number equals its ticket.
//
// The tally must see every answer of the type, also while no dialog is open: call Seen from a
// listener that stays registered for the whole session (CAnswerTally below).
class CRequestTurn
{
public:
    // Counts a request sent now; the ticket of that request.
    static long TakeTicket(int requestType);
    // Counts an answer of the type; its number (1 for the first answer).
    static long Seen(int requestType);
    // The number of the last answer seen of the type.
    static long LastSeen(int requestType);
    // Whether the last answer seen of the type is the one to the request of this ticket (0: no
    // request sent).
    static bool IsAnswerTo(int requestType, long ticket);
    // Forgets every count (tests).
    static void Reset();
};
