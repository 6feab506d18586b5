#pragma once
// Helpers of the request classes (not exported).
#include <Orvane/ReqDataBase.h>
#include <fw/Core.h>

#include <string>

namespace orvane {

// The GBK bytes of a field, as the service reads form values. A character that GBK cannot
// represent becomes what the system conversion makes of it ('?').
std::string GbkOf(const CString& text);

// The JSON string literal of text (quotes included): the characters " and \ and the control
// characters escaped, everything else kept. Escaping happens on the wide text, before any
// conversion to GBK, where a trail byte may equal '\'.
CString JsonStringLiteral(const CString& text);

// Sets what each default constructor sets: path, description and type.
inline void SetCatalogue(CReqDataBase& req, const wchar_t* path, const wchar_t* description, int type)
{
    req.m_path = path;
    req.m_description = description;
    req.m_reqType = type;
}

} // namespace orvane

// Every request class copies all of its fields, base and own.
#define ORVANE_DEFINE_REQUEST_COPY(Class)                              \
    Class::Class(const Class& other) = default;                        \
    Class& Class::operator=(const Class& other) = default;             \
    Class::~Class() = default;
