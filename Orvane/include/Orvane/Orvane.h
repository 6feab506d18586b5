#pragma once
// Everything the application uses of Orvane: the client, the requests and the answers.
#include <Orvane/HttpReqClient.h>
#include <Orvane/ReqAccount.h>
#include <Orvane/ReqMarket.h>
#include <Orvane/ReqSession.h>
#include <Orvane/ReqTrade.h>
