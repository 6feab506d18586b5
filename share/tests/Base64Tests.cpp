// The six Base64 forms: the RFC 4648 vectors through every form, then each form's own rules
// (white-space skipping, -16 sizing, "=" handling, zero-terminated lengths).
#include <share/CodeFile.h>

#include "../src/Base64Core.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using share_detail::ImageBase64Decode;
using share_detail::ImageBase64Encode;

// Gives coders that differ in pointer types, length arguments and results one string-to-string
// shape, so a single table of vectors can drive them all. The adapters below own the buffers and
// check return codes and terminators on the way.
struct Form
{
    const char* name;
    std::function<std::string(const std::string&)> encode;
    std::function<std::string(const std::string&)> decode;
};

std::string ViaBase64Encode(const std::string& in)
{
    // A started group of three bytes takes four characters, and one more holds the zero: 4 bytes
    // give 4 * (1 + 1) + 1 = 9, exactly "YWJjZA==" and its end. The '#' fill makes a missing
    // terminator show.
    std::vector<char> out(4 * (in.size() / 3 + 1) + 1, '#');
    if (in.empty())
        return std::string(); // length 0 would mean "zero-terminated"; covered separately
    int n = CCodeFile::Base64Encode(out.data(), in.data(), static_cast<int>(in.size()));
    EXPECT_EQ('\0', out[n]);
    return std::string(out.data(), n);
}

std::string ViaBase64Decode(const std::string& in)
{
    std::vector<char> out(in.size() * 3 / 4 + 1, '#');
    if (in.empty())
        return std::string();
    int n = CCodeFile::Base64Decode(out.data(), in.data(), static_cast<int>(in.size()));
    EXPECT_EQ('\0', out[n]);
    return std::string(out.data(), n);
}

// Here size goes in as the room and comes back as the number of characters without the terminator.
// Empty input leaves size alone, so without the early return the '#' fill would be handed back as
// the result.
std::string ViaLowerEncode(const std::string& in)
{
    std::vector<unsigned char> out(4 * (in.size() / 3 + 1) + 1, '#');
    long size = static_cast<long>(out.size());
    long rc = CCodeFile::base64_encode(out.data(), &size, reinterpret_cast<const unsigned char*>(in.data()),
                                       static_cast<long>(in.size()));
    EXPECT_EQ(0, rc);
    if (in.empty())
        return std::string();
    EXPECT_EQ(0, out[size]);
    return std::string(reinterpret_cast<char*>(out.data()), size);
}

// No terminator is checked here, because size alone cuts the result. The room is the text length
// plus one, more than the decoded bytes can need.
std::string ViaLowerDecode(const std::string& in)
{
    std::vector<unsigned char> out(in.size() + 1, '#');
    long size = static_cast<long>(out.size());
    long rc = CCodeFile::base64_decode(out.data(), &size, reinterpret_cast<const unsigned char*>(in.data()),
                                       static_cast<long>(in.size()));
    EXPECT_EQ(0, rc);
    if (in.empty())
        return std::string();
    return std::string(reinterpret_cast<char*>(out.data()), size);
}

std::string ViaImageEncode(const std::string& in)
{
    std::vector<char> out(4 * (in.size() / 3 + 1) + 1, '#');
    // Length 0 means no input to this encoder, so it needs no early return: it writes a lone zero
    // and answers 0.
    int n = ImageBase64Encode(out.data(), in.data(), static_cast<int>(in.size()));
    EXPECT_EQ('\0', out[n]);
    return std::string(out.data(), n);
}

std::string ViaImageDecode(const std::string& in)
{
    std::vector<char> out(in.size() * 3 / 4 + 1, '#');
    int n = ImageBase64Decode(out.data(), in.data(), static_cast<int>(in.size()));
    return std::string(out.data(), n);
}

const Form kForms[] = {
    {"Base64Encode/Base64Decode", ViaBase64Encode, ViaBase64Decode},
    {"base64_encode/base64_decode", ViaLowerEncode, ViaLowerDecode},
    {"image encoder/decoder", ViaImageEncode, ViaImageDecode},
};

// Holds zero bytes too, so the result must travel with its length and not as a C string. 256 is 85
// groups of three and one byte over, which makes 86 * 4 = 344 characters ending in "==".
std::string AllBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

TEST(Base64, EveryFormMeetsTheStandardVectors)
{
    const struct
    {
        std::string plain;
        std::string encoded;
    } vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        // Bytes above 0x7F must not be sign-extended on the way.
        {AllBytes(),
         "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0BB"
         "QkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn+AgYKD"
         "hIWGh4iJiouMjY6PkJGSk5SVlpeYmZqbnJ2en6ChoqOkpaanqKmqq6ytrq+wsbKztLW2t7i5uru8vb6/wMHCw8TF"
         "xsfIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t/g4eLj5OXm5+jp6uvs7e7v8PHy8/T19vf4+fr7/P3+/w=="},
    };
    for (const Form& form : kForms)
    {
        for (const auto& v : vectors)
        {
            SCOPED_TRACE(std::string(form.name) + " of \"" + v.encoded + "\"");
            // Both directions are compared with the table and not with each other, so an error
            // shared by encoder and decoder cannot cancel out.
            EXPECT_EQ(v.encoded, form.encode(v.plain));
            EXPECT_EQ(v.plain, form.decode(v.encoded));
        }
    }
}

TEST(Base64, ZeroLengthMeansZeroTerminatedInTheUpperForms)
{
    char out[16];
    EXPECT_EQ(4, CCodeFile::Base64Encode(out, "abc", 0));
    EXPECT_STREQ("YWJj", out);
    EXPECT_EQ(4, CCodeFile::Base64Encode(out, "ab", 0));
    EXPECT_STREQ("YWI=", out);
    EXPECT_EQ(3, CCodeFile::Base64Decode(out, "YWJj", 0));
    EXPECT_STREQ("abc", out);

    // The image coder takes a negative length for that, and 0 for nothing.
    EXPECT_EQ(4, ImageBase64Encode(out, "abc", -1));
    EXPECT_STREQ("YWJj", out);
    EXPECT_EQ(0, ImageBase64Encode(out, "abc", 0));
    EXPECT_STREQ("", out);
    EXPECT_EQ(0, ImageBase64Encode(out, nullptr, 3));
    EXPECT_EQ(3, ImageBase64Decode(out, "YWJj", -1));
    EXPECT_EQ(0, ImageBase64Decode(out, "YWJj", 0));
}

// The text is read in groups of four: after "YWJj" the line end is passed over and "YWI=" starts
// afresh, giving 3 + 2 = 5 bytes.
TEST(Base64, DecodeSkipsWhiteSpaceOnlyBetweenGroups)
{
    const struct
    {
        const char* text;
        std::string decoded;
    } cases[] = {
        {"YWJj\r\nYWI=", "abcab"},
        {"  YWJj \n", "abc"},
        {"YWJj\r\n\r\nYWJj\r\n", "abcabc"},
        {"Zm9vYmE=\n", "fooba"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        char out[32];
        int n = CCodeFile::Base64Decode(out, c.text, 0);
        EXPECT_EQ(c.decoded, std::string(out, n));
        EXPECT_EQ('\0', out[n]);
    }
    // The image decoder skips nothing: the line end becomes part of a group.
    char out[32];
    int n = ImageBase64Decode(out, "YWJj\r\nYWI=", -1);
    EXPECT_NE("abcab", std::string(out, n));
}

// Base64 that arrives from outside may be cut anywhere: the decoders stay within three
// quarters of the length (plus the terminator) whatever the text.
TEST(Base64, DecodersStayWithinTheDocumentedSize)
{
    const char* texts[] = {"Z", "Zm", "Zm9", "Zm9vY", "Zm9vYm", "Zm9vYmE", "====", "Zg=", "!!!!!", "\r\n\r\n"};
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        const size_t length = std::strlen(text);
        // For "Zm9vY" this is 5 * 3 / 4 + 1 = 4 bytes. The eight '#' behind it are guard bytes: a
        // write past the documented size changes them and fails the comparison.
        const size_t room = length * 3 / 4 + 1;
        std::vector<char> out(room + 8, '#');
        int n = CCodeFile::Base64Decode(out.data(), text, static_cast<int>(length));
        // Strictly less, because the terminator needs the last byte of the room.
        EXPECT_LT(static_cast<size_t>(n), room);
        EXPECT_EQ(std::string(8, '#'), std::string(out.data() + room, 8));
        std::fill(out.begin(), out.end(), '#');
        n = ImageBase64Decode(out.data(), text, static_cast<int>(length));
        EXPECT_LT(static_cast<size_t>(n), room);
        EXPECT_EQ(std::string(8, '#'), std::string(out.data() + room, 8));
    }
    char out[8];
    EXPECT_EQ(1, CCodeFile::Base64Decode(out, "Zm", 2)); // a short last group acts as "Zm=="
    EXPECT_EQ('f', out[0]);
    EXPECT_EQ(2, CCodeFile::Base64Decode(out, "Zm8", 3));
    EXPECT_EQ("fo", std::string(out, 2));
}

// Four bytes need eight characters and a zero. The refusal reports 9, the room to allocate;
// success reports 8, the text alone. A caller can therefore ask with a small size, allocate and
// call again.
TEST(Base64, LowerEncoderSizesWithMinus16)
{
    unsigned char out[16];
    long size = 8;
    EXPECT_EQ(-16, CCodeFile::base64_encode(out, &size, reinterpret_cast<const unsigned char*>("abcd"), 4));
    EXPECT_EQ(9, size);
    size = 9;
    EXPECT_EQ(0, CCodeFile::base64_encode(out, &size, reinterpret_cast<const unsigned char*>("abcd"), 4));
    EXPECT_EQ(8, size);
    EXPECT_STREQ("YWJjZA==", reinterpret_cast<char*>(out));

    size = 5;
    out[0] = '#';
    EXPECT_EQ(0, CCodeFile::base64_encode(out, &size, reinterpret_cast<const unsigned char*>("abcd"), 0));
    EXPECT_EQ(5, size); // nothing to do, nothing written
    EXPECT_EQ('#', out[0]);
}

// Unlike the encoder, the decoder counts no terminator: "YWJj" needs 3 bytes, and 3 is what the
// refusal reports.
TEST(Base64, LowerDecoderSizesAndSkipsLineEnds)
{
    unsigned char out[16];
    long size = 2;
    EXPECT_EQ(-16, CCodeFile::base64_decode(out, &size, reinterpret_cast<const unsigned char*>("YWJj"), 4));
    EXPECT_EQ(3, size);

    const struct
    {
        const char* text;
        std::string decoded;
    } cases[] = {
        {"Zm9v\r\nYmFy", "foobar"},
        {"Zm9v\nYmFy\n", "foobar"},
        {"Zm9vYg", "foo"}, // an incomplete last group writes nothing
        {"YWI=", "ab"},
        {"YQ==", "a"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Each call overwrites size with its result, so the full room has to be set again for the
        // next text.
        size = sizeof(out);
        ASSERT_EQ(0, CCodeFile::base64_decode(out, &size, reinterpret_cast<const unsigned char*>(c.text),
                                              static_cast<long>(std::strlen(c.text))));
        EXPECT_EQ(c.decoded, std::string(reinterpret_cast<char*>(out), size));
    }
    size = 7;
    EXPECT_EQ(0, CCodeFile::base64_decode(out, &size, reinterpret_cast<const unsigned char*>("\r\n\n"), 3));
    EXPECT_EQ(7, size); // no significant character: nothing to do
}

// ECFT_BASE64 codes and answers 1, while ECFT_FILE answers 0 and leaves the output as it was. Here
// 0 means refusal, the reverse of the lower-case coders, where 0 is success.
TEST(Base64, StringCodingFollowsTheKind)
{
    char in[] = "foob";
    char out[16];
    std::memset(out, '#', sizeof(out));
    long size = sizeof(out);
    EXPECT_EQ(0u, CCodeFile::EnCodeString(in, 4, out, &size, CCodeFile::ECFT_FILE));
    EXPECT_EQ('#', out[0]);
    EXPECT_EQ(1u, CCodeFile::EnCodeString(in, 4, out, &size, CCodeFile::ECFT_BASE64));
    EXPECT_EQ("Zm9vYg==", std::string(out, size));
    size = 4;
    EXPECT_EQ(0u, CCodeFile::EnCodeString(in, 4, out, &size, CCodeFile::ECFT_BASE64));

    char encoded[] = "Zm9vYg==";
    // A size of 0 does not stop decoding, whereas encoding was refused with 4 for eight
    // characters. The caller must provide enough room itself.
    size = 0;
    EXPECT_EQ(0u, CCodeFile::DeCodeString(encoded, 8, out, &size, CCodeFile::ECFT_FILE));
    EXPECT_EQ(1u, CCodeFile::DeCodeString(encoded, 8, out, &size, CCodeFile::ECFT_BASE64));
    EXPECT_EQ("foob", std::string(out, size));
}

// The first child prints as 25 bytes and becomes 36 characters ending in "=="; the second prints
// as 9 bytes and becomes 12 without fill. Since "=" can stand in the middle, the joined result has
// to be decoded piece by piece. The XML comment between the children leaves no trace in it.
TEST(Base64, XmlNodeEncodesEachChildAsPrinted)
{
    TiXmlDocument doc;
    doc.Parse("<root><a x=\"1\"><b/></a><!-- note --><c>t</c></root>");
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
    TiXmlElement* root = doc.RootElement();

    // Each child printed with four-blank indentation, then encoded with its own "=" fill.
    char* encoded = CCodeFile::EnCodeXmlNode(root, CCodeFile::ECFT_BASE64);
    ASSERT_NE(nullptr, encoded);
    EXPECT_STREQ("PGEgeD0iMSI+CiAgICA8YiAvPgo8L2E+Cg==PGM+dDwvYz4K", encoded);
    delete[] encoded;

    EXPECT_EQ(nullptr, CCodeFile::EnCodeXmlNode(root, CCodeFile::ECFT_FILE));
    EXPECT_EQ(nullptr, CCodeFile::EnCodeXmlNode(nullptr, CCodeFile::ECFT_BASE64));
    TiXmlElement leaf("leaf");
    // LinkEndChild hands the text node to leaf, which deletes it. A node whose only child is text
    // has no element to encode and gives null.
    leaf.LinkEndChild(new TiXmlText("only text"));
    EXPECT_EQ(nullptr, CCodeFile::EnCodeXmlNode(&leaf, CCodeFile::ECFT_BASE64));
}

} // namespace
