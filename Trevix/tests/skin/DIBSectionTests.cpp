// The DIB section image: creation, BMP files, pixels, palettes, whole-image operations and the
// static blits, checked on small bitmaps and memory canvases.
#include <gtest/gtest.h>
#include <Trevix/DIBSectionLite.h>
#include <Trevix/TrevixResource.h>
#include <fwtest/Canvas.h>
#include <fwtest/Files.h>
#include <fwtest/GdiplusSession.h>
#include <fwtest/Hex.h>
#include <fwtest/ScratchFolder.h>
#include <memory>
#include <string>

using fwtest::Canvas;
using fwtest::HexColor;
using fwtest::ReadBytes;
using fwtest::ScratchFolder;
using fwtest::WriteBytes;

namespace
{
// An RGBQUAD stores blue first. Taking red, green, blue here keeps the calls in the same order as
// RGB(), with which the results are compared.
RGBQUAD MakeQuad(BYTE r, BYTE g, BYTE b)
{
    RGBQUAD q = {b, g, r, 0};
    return q;
}

// A BMP file: header fields as given, then the table and pixel bytes.
std::string BmpFile(int infoSize, int width, int height, int bitCount, int compression, int tableEntries,
                    size_t pixelBytes, long long claimedSize = -1)
{
    // The pixels follow the 14-byte file header, the info header and the table: with 40 bytes and
    // 256 entries they start at 14 + 40 + 1024 = 1078.
    const DWORD offBits = 14 + infoSize + tableEntries * 4;
    // The zero fill matters: header fields that are not written below, such as the image size and
    // the number of colours used, read as 0, and the table entries are black.
    std::string bytes(offBits + pixelBytes, '\0');
    // BMP fields are little-endian, so the low byte goes first. put32 builds on put16 and needs
    // four bytes from its offset, which an info header of 40 bytes or more provides.
    auto put16 = [&](size_t at, unsigned v) { bytes[at] = char(v & 0xFF); bytes[at + 1] = char((v >> 8) & 0xFF); };
    auto put32 = [&](size_t at, unsigned long v) { put16(at, v & 0xFFFF); put16(at + 2, (v >> 16) & 0xFFFF); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The default of -1 writes the true length; any other value lets a test make the file lie
    // about its size.
    put32(2, claimedSize >= 0 ? static_cast<unsigned long>(claimedSize) : bytes.size());
    put32(10, offBits);
    put32(14, infoSize);
    put32(18, static_cast<unsigned long>(width));
    // A negative height, which marks rows stored from the top down, keeps its two's complement
    // bits: -4 is written as 0xFFFFFFFC.
    put32(22, static_cast<unsigned long>(height));
    put16(26, 1);
    put16(28, bitCount);
    put32(30, compression);
    // The pattern starts after the table, so it touches only pixel bytes.
    for (size_t i = offBits; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    return bytes;
}
}

namespace
{
// A 40-byte header of an uncompressed image, with an empty colour table.
CDIBSectionLite::DIBINFO DibHeader(int width, int height, int bitCount)
{
    // The zeroed rest of the structure means no compression, no stated image size and a colour
    // count of 0. Tests that need other values set them on the returned copy.
    CDIBSectionLite::DIBINFO info = {};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bitCount);
    return info;
}

// A 16-bit image (five bits per channel): Create rounds 16 bits up to 24, so it is made from a
// header.
bool Create16(CDIBSectionLite& image, int width, int height)
{
    // The header can pass as a BITMAPINFO because its colour entries follow it directly. No pixel
    // data is handed over, so callers write the pixels they need afterwards.
    CDIBSectionLite::DIBINFO info = DibHeader(width, height, 16);
    return image.SetBitmapExt(reinterpret_cast<BITMAPINFO*>(&info), nullptr) != FALSE;
}
}

// ---- Sizes and tables -----------------------------------------------------------------------------------

TEST(DIBSection, ColourEntriesAndLineBytes)
{
    // A used count of 0 means 2 to the power of the depth, and larger counts are capped there: 300
    // colours at 8 bits give 256. Compression 3 needs three channel masks when no count is stated,
    // but a stated count wins, as with 16 bits and 2 entries. An uncompressed 32-bit image has no
    // table whatever its count says.
    const struct
    {
        int bits, compression;
        unsigned long used;
        int entries;
    } entries[] = {{8, 0, 0, 256}, {8, 0, 16, 16}, {8, 0, 300, 256}, {24, 3, 0, 3}, {24, 0, 0, 0},
                   {1, 0, 0, 2},   {4, 0, 0, 16},  {16, 3, 2, 2},    {32, 0, 5, 0}, {2, 0, 0, 0}};
    for (const auto& e : entries)
        EXPECT_EQ(e.entries, CDIBSectionLite::NumColorEntries(e.bits, e.compression, e.used))
            << e.bits << " bits, compression " << e.compression << ", used " << e.used;
    // Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, rounded up to 96, so
    // 12 bytes; 33 pixels of 1 bit need two units, so 8 bytes.
    const struct
    {
        int width, bits, bytes;
    } lines[] = {{3, 24, 12}, {5, 1, 4}, {33, 1, 8}, {4, 32, 16}, {7, 8, 8}, {3, 4, 4}, {9, 16, 20}};
    for (const auto& l : lines)
        EXPECT_EQ(l.bytes, CDIBSectionLite::BytesPerLine(l.width, l.bits)) << l.width << " x " << l.bits;
}

TEST(DIBSection, StandardColours)
{
    // The table is checked at the borders of its blocks: 0 to 9, the cube from 10 to 222, the
    // greys from 223 to 245 and the last ten entries. A shifted or missing entry in one block
    // moves the borders after it.
    const RGBQUAD* c = CDIBSectionLite::ms_StdColors;
    EXPECT_EQ(HexColor(RGB(0, 0, 0)), HexColor(c[0]));
    EXPECT_EQ(HexColor(RGB(240, 202, 166)), HexColor(c[9]));
    EXPECT_EQ(HexColor(RGB(0, 0, 0x2C)), HexColor(c[10])) << "the cube leaves out black";
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(c[222]));
    EXPECT_EQ(HexColor(RGB(0x11, 0x11, 0x11)), HexColor(c[223]));
    EXPECT_EQ(HexColor(RGB(0xFF, 0xFF, 0xFF)), HexColor(c[245]));
    EXPECT_EQ(HexColor(RGB(240, 251, 255)), HexColor(c[246]));
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(c[255]));
    // The cube also leaves out light grey 192 and yellow, so neither may turn up between 10 and
    // 222. Adding them would push the grey block away from index 223.
    for (int i = 10; i <= 222; ++i)
    {
        EXPECT_NE(HexColor(RGB(192, 192, 192)), HexColor(c[i])) << i;
        EXPECT_NE(HexColor(RGB(255, 255, 0)), HexColor(c[i])) << i;
    }
}

TEST(DIBSection, HalftonePalettes)
{
    // Requests for 2 and 16 colours are met exactly and 1 is raised to 2. The requests for 0, a
    // negative count, 17 and 300 all end in the full 256 entries.
    const struct
    {
        int asked, made;
    } cases[] = {{16, 16}, {2, 2}, {1, 2}, {0, 256}, {300, 256}, {17, 256}, {-4, 256}};
    for (const auto& c : cases)
    {
        CPalette palette;
        ASSERT_TRUE(CDIBSectionLite::CreateHalftonePalette(palette, c.asked)) << c.asked;
        EXPECT_EQ(c.made, palette.GetEntryCount()) << c.asked;
    }
    CPalette palette;
    // The 16 colours come from both ends of the standard table: entries 0 to 7 are standard
    // colours 0 to 7, and entry i from 8 on is standard colour i + 240, so entry 15 is number 255.
    CDIBSectionLite::CreateHalftonePalette(palette, 16);
    PALETTEENTRY entries[16];
    palette.GetPaletteEntries(0, 16, entries);
    EXPECT_EQ(128, entries[1].peBlue);  // standard colour 1
    EXPECT_EQ(192, entries[7].peRed);   // standard colour 7
    EXPECT_EQ(128, entries[8].peRed);   // standard colour 248
    EXPECT_EQ(255, entries[9].peBlue);  // standard colour 249
    EXPECT_EQ(0, entries[9].peRed);
    EXPECT_EQ(255, entries[15].peGreen);
}

// ---- Creating images -----------------------------------------------------------------------------------

TEST(DIBSection, CreateRoundsTheDepth)
{
    // The depth goes up to the next of 1, 4, 8, 24 and 32, so 12 and 16 both become 24, and
    // requests above 32 stay at 32. 16 bits can therefore not be had from Create.
    const struct
    {
        long asked;
        int depth;
        int tableSize;
    } cases[] = {{0, 1, 2}, {3, 4, 16}, {8, 8, 256}, {12, 24, 0}, {16, 24, 0}, {24, 24, 0}, {25, 32, 0}, {40, 32, 0}};
    for (const auto& c : cases)
    {
        CDIBSectionLite image;
        ASSERT_TRUE(image.Create(5, 3, c.asked)) << c.asked;
        EXPECT_EQ(c.depth, image.GetBitCount()) << c.asked;
        EXPECT_EQ(c.tableSize, image.GetColorTableSize()) << c.asked;
        EXPECT_EQ(CSize(5, 3), image.GetSize());
        // The size counts padded rows: at 24 bits, 5 pixels take 120 bits, padded to 16 bytes, and
        // three rows make 48.
        EXPECT_EQ(static_cast<DWORD>(3 * CDIBSectionLite::BytesPerLine(5, c.depth)), image.GetImageSize());
        EXPECT_TRUE(image.IsValid());
    }
    CDIBSectionLite image;
    // A valid image is made first so that the next call shows that a refused Create drops what the
    // object held, its bitmap handle included.
    ASSERT_TRUE(image.Create(4, 4, 24));
    EXPECT_FALSE(image.Create(4, 4, 2)) << "2 bits is no bitmap depth";
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(nullptr, image.GetSafeHandle());
    EXPECT_FALSE(image.Create(0, 4, 24));
}

TEST(DIBSection, LibraryBitmapResource)
{
    CDIBSectionLite image;
    ASSERT_TRUE(image.SetBitmap(IDB_SCROLL_LEFT_WHITE));
    EXPECT_EQ(12, image.GetWidth());
    EXPECT_EQ(12, image.GetHeight());
    EXPECT_EQ(24, image.GetBitCount());
    // The top-left pixel (memory row 11) is the frame; the middle holds the arrow's colour.
    EXPECT_EQ(HexColor(RGB(0xC1, 0xC1, 0xC1)), HexColor(image.GetPixelColor(0, 11)));
    EXPECT_EQ(HexColor(RGB(0x5A, 0x5A, 0x5A)), HexColor(image.GetPixelColor(6, 5)));
    CDIBSectionLite plainThumb;
    ASSERT_TRUE(plainThumb.SetBitmap(IDB_SCROLL_HTHUMB_PLAIN_WHITE));
    EXPECT_EQ(100, plainThumb.GetWidth());
    // The object still holds the scroll bitmap at this point, so the check after this one shows
    // that a failed load empties it.
    EXPECT_FALSE(image.SetBitmap(5999u));
    EXPECT_FALSE(image.IsValid());
}

TEST(DIBSection, FromADeviceBitmap)
{
    // A bitmap of the screen's format, selected into no device context.
    HDC hScreen = ::GetDC(nullptr);
    // The bitmap is made from the screen's device context because a new memory context holds a
    // monochrome bitmap, and one compatible with that would have lost the colours.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 8, 6);
    HDC hdc = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
    // FromHandle only wraps the context for the fill calls. The wrapper does not own it, so the
    // handle is still deleted by hand after the old bitmap is selected back.
    CDC* pDC = CDC::FromHandle(hdc);
    pDC->FillSolidRect(0, 0, 8, 6, RGB(10, 20, 30));
    pDC->FillSolidRect(0, 0, 8, 1, RGB(200, 0, 0));  // top row red
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::ReleaseDC(nullptr, hScreen);

    CDIBSectionLite image;
    // The result is kept instead of asserted at once: a failing ASSERT returns from the test and
    // would leak the bitmap, which is deleted first. It also shows that the image does not depend
    // on the bitmap living on.
    const BOOL bMade = image.SetBitmap(hBitmap, nullptr);
    ::DeleteObject(hBitmap);
    ASSERT_TRUE(bMade);
    EXPECT_EQ(CSize(8, 6), image.GetSize());
    // Memory rows run from the bottom up, so the red top row of a picture 6 high is y = 5.
    EXPECT_EQ(HexColor(RGB(200, 0, 0)), HexColor(image.GetPixelColor(3, 5)));
    EXPECT_EQ(HexColor(RGB(10, 20, 30)), HexColor(image.GetPixelColor(3, 0)));
    // The cast names the overload that takes a bitmap handle, which a bare nullptr would leave
    // open.
    EXPECT_FALSE(image.SetBitmap(static_cast<HBITMAP>(nullptr), nullptr));
}

TEST(DIBSection, CopyTakesPixelsAndColourTable)
{
    CDIBSectionLite source;
    ASSERT_TRUE(source.Create(4, 4, 8));
    // Entry 3 gets a colour of its own, so the copied pixel can only read back as RGB(1, 2, 3) if
    // the index and the table both came across.
    source.GetColorTable()[3] = MakeQuad(1, 2, 3);
    source.SetPixelIndex(2, 1, 3);
    CDIBSectionLite copy;
    ASSERT_TRUE(copy.Copy(source));
    EXPECT_EQ(3, copy.GetPixelIndex(2, 1));
    EXPECT_EQ(HexColor(RGB(1, 2, 3)), HexColor(copy.GetPixelColor(2, 1)));
    // Copying an image onto itself must not release the pixels before reading them: size and index
    // are unchanged afterwards.
    EXPECT_TRUE(copy.Copy(copy)) << "onto itself";
    EXPECT_EQ(CSize(4, 4), copy.GetSize());
    EXPECT_EQ(3, copy.GetPixelIndex(2, 1));
    CDIBSectionLite empty;
    // An empty source is refused, and the target loses its own image too. Callers cannot count on
    // the old content after a failed copy.
    EXPECT_FALSE(copy.Copy(empty));
    EXPECT_FALSE(copy.IsValid());
    EXPECT_FALSE(empty.Copy(empty));
}

// ---- BMP files ------------------------------------------------------------------------------------------

TEST(DIBSectionFiles, SaveAndLoadRoundTrip)
{
    ScratchFolder folder(L"DIBSectionFiles.SaveAndLoadRoundTrip");
    // The pixel offset is 54 bytes of headers plus 4 for each table entry: 54 + 1024 = 1078 at 8
    // bits, 54 + 64 = 118 at 4 and 54 + 8 = 62 at 1 bit.
    const struct
    {
        int depth;
        DWORD offBits;
    } cases[] = {{8, 1078}, {24, 54}, {32, 54}, {4, 118}, {1, 62}};
    for (const auto& c : cases)
    {
        CDIBSectionLite image;
        ASSERT_TRUE(image.Create(7, 5, c.depth));
        BYTE* bits = static_cast<BYTE*>(image.GetDIBits());
        // The pattern also fills the padding at the end of each row, because the comparison
        // further down covers the whole image size and not just the visible pixels.
        for (DWORD i = 0; i < image.GetImageSize(); ++i)
            bits[i] = static_cast<BYTE>(i * 13 + c.depth);
        ASSERT_TRUE(image.Save(L"round.bmp")) << c.depth;
        const std::string file = ReadBytes(L"round.bmp");
        // The two reads below take four bytes at offsets 10 and 2, so a shorter file has to stop
        // the test here.
        ASSERT_GE(file.size(), 54u);
        // Offset 10 of a BMP file holds the start of the pixels and offset 2 the file length.
        EXPECT_EQ(c.offBits, *reinterpret_cast<const DWORD*>(file.data() + 10)) << c.depth;
        EXPECT_EQ(file.size(), *reinterpret_cast<const DWORD*>(file.data() + 2)) << c.depth;

        CDIBSectionLite back;
        ASSERT_TRUE(back.Load(L"round.bmp")) << c.depth;
        EXPECT_EQ(0, memcmp(image.GetBitmapInfoHeader(), back.GetBitmapInfoHeader(), sizeof(BITMAPINFOHEADER)))
            << c.depth;
        EXPECT_EQ(0, memcmp(image.GetDIBits(), back.GetDIBits(), image.GetImageSize())) << c.depth;
        // For 24 and 32 bits the table size is 0, so nothing is compared and the check passes.
        EXPECT_EQ(0, memcmp(image.GetColorTable(), back.GetColorTable(), image.GetColorTableSize() * sizeof(RGBQUAD)));
    }
    CDIBSectionLite empty;
    EXPECT_FALSE(empty.Save(L"empty.bmp"));
    EXPECT_FALSE(empty.Load(L"no such file.bmp"));
}

TEST(DIBSectionFiles, LoadRefusesWhatItCannotRead)
{
    ScratchFolder folder(L"DIBSectionFiles.LoadRefusesWhatItCannotRead");
    // A row of 3 pixels at 24 bits takes 12 bytes, so four rows make 48. The cases below vary this
    // amount or the claimed file length.
    const size_t full = 4 * CDIBSectionLite::BytesPerLine(3, 24);
    // Each case spoils one thing in a file that is otherwise readable. The short claim keeps all
    // 48 pixel bytes but states a length with room for only 10. The file without a colour table
    // ends after its 54 header bytes. The GIF text is padded to 106 bytes, so its signature and
    // not its length decides.
    const struct
    {
        const char* what;
        std::string file;
    } cases[] = {
        {"header of 108 bytes", BmpFile(108, 3, 4, 24, 0, 0, full)},
        {"header of 124 bytes", BmpFile(124, 3, 4, 24, 0, 0, full)},
        {"top-down rows", BmpFile(40, 3, -4, 24, 0, 0, full)},
        {"pixels cut short", BmpFile(40, 3, 4, 24, 0, 0, full - 5)},
        {"size claimed short", BmpFile(40, 3, 4, 24, 0, 0, full, 54 + 10)},
        {"run-length pixels", BmpFile(40, 3, 4, 8, 1, 256, full)},
        {"no colour table", BmpFile(40, 3, 4, 8, 0, 0, 0).substr(0, 60)},
        {"zero width", BmpFile(40, 0, 4, 24, 0, 0, full)},
        {"depth of 7 bits", BmpFile(40, 3, 4, 7, 0, 0, full)},
        {"not a bitmap", "GIF89a" + std::string(100, '\0')},
        {"shorter than the file header", "BM"},
    };
    for (const auto& c : cases)
    {
        WriteBytes(L"bad.bmp", c.file);
        // A new object per case keeps a refusal from being hidden by the state an earlier case
        // left.
        CDIBSectionLite image;
        EXPECT_FALSE(image.Load(L"bad.bmp")) << c.what;
        EXPECT_FALSE(image.IsValid()) << c.what;
    }
    // A file whose claimed size is larger than its pixels is read for the rows it describes.
    WriteBytes(L"good.bmp", BmpFile(40, 3, 4, 24, 0, 0, full + 100));
    CDIBSectionLite image;
    EXPECT_TRUE(image.Load(L"good.bmp"));
    // The 100 surplus bytes are not counted: the size stays 4 rows of 12 bytes.
    EXPECT_EQ(static_cast<DWORD>(full), image.GetImageSize());
}

TEST(DIBSectionFiles, HeaderClaimingMorePixelsThanTheImageHolds)
{
    ScratchFolder folder(L"DIBSectionFiles.HeaderClaimingMorePixelsThanTheImageHolds");
    CDIBSectionLite::DIBINFO info = DibHeader(2, 2, 24);
    // The header claims a megabyte while two rows of 8 bytes make 16, all that the buffer below
    // holds. The size has to be worked out from width, height and depth, or the copy would read
    // past the buffer.
    info.bmiHeader.biSizeImage = 1 << 20;
    std::vector<BYTE> bits(16, 0x7F);
    CDIBSectionLite image;
    ASSERT_TRUE(image.SetBitmapExt(reinterpret_cast<BITMAPINFO*>(&info), bits.data()));
    EXPECT_EQ(16u, image.GetImageSize());
    EXPECT_TRUE(image.Save(L"small.bmp"));
    // Saving uses the computed size as well: 54 bytes of headers and 16 of pixels, 70 in all.
    EXPECT_EQ(54u + 16u, ReadBytes(L"small.bmp").size());
    // Rows stored from the top down are refused here as they are when a file is loaded.
    info.bmiHeader.biHeight = -2;
    EXPECT_FALSE(image.SetBitmapExt(reinterpret_cast<BITMAPINFO*>(&info), bits.data()));
    EXPECT_FALSE(image.SetBitmapExt(nullptr, bits.data()));
}

// ---- Pixels -------------------------------------------------------------------------------------------------

TEST(DIBSectionPixels, PaletteIndexes)
{
    CDIBSectionLite four;
    ASSERT_TRUE(four.Create(4, 2, 4));
    BYTE* bits = static_cast<BYTE*>(four.GetDIBits());
    bits[0] = 0xA5;
    EXPECT_EQ(0xA, four.GetPixelIndex(0, 0)) << "even x: high nibble";
    EXPECT_EQ(0x5, four.GetPixelIndex(1, 0)) << "odd x: low nibble";
    // Only the low four bits of the value count: 0x3C stores 0xC in the low nibble and leaves the
    // neighbour's 0xA alone.
    four.SetPixelIndex(1, 0, 0x3C);
    EXPECT_EQ(0xAC, bits[0]);

    CDIBSectionLite one;
    ASSERT_TRUE(one.Create(10, 1, 1));
    bits = static_cast<BYTE*>(one.GetDIBits());
    // The leftmost pixel of a byte is its top bit. Pixel 9 is the second pixel of byte 1, so its
    // bit is 0x80 >> 1 = 0x40.
    bits[0] = 0x80;
    bits[1] = 0x40;
    EXPECT_EQ(1, one.GetPixelIndex(0, 0));
    EXPECT_EQ(0, one.GetPixelIndex(1, 0));
    EXPECT_EQ(1, one.GetPixelIndex(9, 0));
    // Storing 7 in a one-bit pixel sets just that pixel's bit, 0x80 >> 2 = 0x20. The next call
    // clears the bit of pixel 0, so 0xA0 becomes 0x20.
    one.SetPixelIndex(2, 0, 7);
    one.SetPixelIndex(0, 0, 0);
    EXPECT_EQ(0x20, bits[0]);

    CDIBSectionLite eight;
    ASSERT_TRUE(eight.Create(3, 3, 8));
    EXPECT_TRUE(eight.SetPixelIndex(2, 2, 200));
    EXPECT_EQ(200, eight.GetPixelIndex(2, 2));
    // Each point lies one step outside a different edge. A read there returns 0, which is also a
    // valid index, so only the result of a write tells that the point is outside.
    for (const auto& p : {CPoint(-1, 0), CPoint(3, 0), CPoint(0, 3), CPoint(0, -1)})
    {
        EXPECT_FALSE(eight.SetPixelIndex(p.x, p.y, 1)) << p.x << "," << p.y;
        EXPECT_EQ(0, eight.GetPixelIndex(p.x, p.y));
    }
}

TEST(DIBSectionPixels, ColoursByDepth)
{
    for (int depth : {16, 24, 32})
    {
        CDIBSectionLite image;
        ASSERT_TRUE(depth == 16 ? Create16(image, 3, 2) : image.Create(3, 2, depth));
        ASSERT_EQ(depth, image.GetBitCount());
        // The channels are multiples of 8, so the five bits that a 16-bit image keeps of each lose
        // nothing: 0x80 is stored as 16 and reads back as 16 * 8 = 0x80.
        EXPECT_TRUE(image.SetPixelColor(2, 1, RGB(0xF8, 0x80, 0x08))) << depth;
        EXPECT_EQ(HexColor(RGB(0xF8, 0x80, 0x08)), HexColor(image.GetPixelColor(2, 1))) << depth;
        EXPECT_EQ(HexColor(0), HexColor(image.GetPixelColor(1, 1))) << depth;
        // x = 3 is just past the last column; reading there gives black.
        EXPECT_EQ(HexColor(0), HexColor(image.GetPixelColor(3, 1))) << depth;
        EXPECT_FALSE(image.SetPixelColor(0, 2, RGB(1, 1, 1))) << depth;
    }
    CDIBSectionLite sixteen;
    ASSERT_TRUE(Create16(sixteen, 2, 1));
    sixteen.SetPixelColor(1, 0, RGB(255, 0, 0));
    // Red takes the upper of the three five-bit fields: 31 << 10 = 0x7C00. Index 1 is the second
    // pixel, as each takes one WORD.
    EXPECT_EQ(0x7C00, reinterpret_cast<const WORD*>(sixteen.GetDIBits())[1]) << "five bits per channel";

    CDIBSectionLite thirtyTwo;
    ASSERT_TRUE(thirtyTwo.Create(1, 1, 32));
    // The fourth byte gets a marker value before the pixel is written, because a zero byte could
    // not show whether the write had cleared it.
    static_cast<BYTE*>(thirtyTwo.GetDIBits())[3] = 0x99;
    thirtyTwo.SetPixelColor(0, 0, RGB(1, 2, 3));
    EXPECT_EQ(0x99, static_cast<BYTE*>(thirtyTwo.GetDIBits())[3]) << "the fourth byte stays";

    CDIBSectionLite empty;
    EXPECT_EQ(HexColor(0), HexColor(empty.GetPixelColor(0, 0)));
}

TEST(DIBSectionPixels, NearestPaletteColour)
{
    CDIBSectionLite image;
    ASSERT_TRUE(image.Create(2, 2, 8));
    RGBQUAD* table = image.GetColorTable();
    table[10] = MakeQuad(200, 10, 10);
    table[20] = MakeQuad(200, 10, 10);
    table[30] = MakeQuad(0, 0, 250);
    EXPECT_EQ(10, image.GetNearestIndex(MakeQuad(200, 10, 10))) << "the first of two exact matches";
    // No entry matches exactly, so the smallest difference decides: entry 30 is off by only 5, 5
    // and 10.
    EXPECT_EQ(30, image.GetNearestIndex(MakeQuad(5, 5, 240)));
    EXPECT_EQ(255, image.GetNearestIndex(MakeQuad(255, 255, 255)));
    // Writing a colour into a palette image stores the nearest index, so the exact colour is lost:
    // (201, 11, 9) reads back as (200, 10, 10).
    image.SetPixelColor(0, 0, RGB(201, 11, 9));
    EXPECT_EQ(10, image.GetPixelIndex(0, 0));
    EXPECT_EQ(HexColor(RGB(200, 10, 10)), HexColor(image.GetPixelColor(0, 0)));
    EXPECT_EQ(HexColor(RGB(200, 10, 10)), HexColor(image.GetPaletteColor(20)));
    CDIBSectionLite direct;
    ASSERT_TRUE(direct.Create(1, 1, 24));
    // Without a colour table there is nothing to search: the index is 0 and the palette colour
    // black.
    EXPECT_EQ(0, direct.GetNearestIndex(MakeQuad(1, 2, 3)));
    EXPECT_EQ(HexColor(0), HexColor(direct.GetPaletteColor(0)));
}

TEST(DIBSectionPixels, LogicalPaletteBecomesTheColourTable)
{
    CDIBSectionLite image;
    ASSERT_TRUE(image.Create(2, 2, 8));
    // LOGPALETTE declares room for one entry only, so this structure repeats its layout with two.
    // PALETTEENTRY starts with red, the reverse of RGBQUAD, and the table must hold the channels
    // swapped over.
    struct
    {
        WORD version, count;
        PALETTEENTRY entries[2];
    } record = {0x300, 2, {{9, 8, 7, 0}, {1, 2, 3, 0}}};
    EXPECT_TRUE(image.SetLogPalette(reinterpret_cast<LOGPALETTE*>(&record)));
    EXPECT_EQ(HexColor(RGB(9, 8, 7)), HexColor(image.GetColorTable()[0]));
    EXPECT_EQ(HexColor(RGB(1, 2, 3)), HexColor(image.GetColorTable()[1]));
    EXPECT_EQ(2, image.GetPalette()->GetEntryCount());
    // Null gives back false, yet it has an effect: the two-colour palette is dropped and the image
    // returns to one with 256 entries.
    EXPECT_FALSE(image.SetLogPalette(nullptr));
    EXPECT_EQ(256, image.GetPalette()->GetEntryCount()) << "the image's own palette again";

    CPalette palette;
    CDIBSectionLite::CreateHalftonePalette(palette, 16);
    EXPECT_TRUE(image.SetPalette(&palette));
    // Entry 1 of the 16-colour palette is dark blue, which replaces the (1, 2, 3) set above.
    EXPECT_EQ(HexColor(RGB(0, 0, 128)), HexColor(image.GetColorTable()[1]));
    EXPECT_FALSE(image.SetPalette(nullptr));
}

// ---- Whole-image operations -----------------------------------------------------------------------------------

TEST(DIBSectionOps, MarkColourBlendsEachChannel)
{
    // The weight out of 255 belongs to the first colour and the rest to the second: the middle
    // byte is 255 * 128 / 255 = 128 (0x80) and the low byte 255 * 127 / 255 = 127 (0x7F).
    EXPECT_EQ(HexColor(0x00807F), HexColor(CDIBSectionLite::GetMarkColor(0x00FF00, 0x0000FF, 128)));
    EXPECT_EQ(HexColor(0x0000FF), HexColor(CDIBSectionLite::GetMarkColor(0x00FF00, 0x0000FF, 0)));
    EXPECT_EQ(HexColor(0x00FF00), HexColor(CDIBSectionLite::GetMarkColor(0x00FF00, 0x0000FF, 255)));
    EXPECT_EQ(HexColor(0x7F7F7F), HexColor(CDIBSectionLite::GetMarkColor(0xFFFFFF, 0x000000, 127)));

    CDIBSectionLite image;
    ASSERT_TRUE(image.Create(3, 2, 24));
    // Without a weight argument the colour covers the image completely; later tests use this call
    // to fill their images.
    EXPECT_TRUE(image.MarkColor(RGB(1, 2, 3)));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(HexColor(RGB(1, 2, 3)), HexColor(image.GetPixelColor(x, y))) << x << "," << y;
    CDIBSectionLite empty;
    EXPECT_FALSE(empty.MarkColor(RGB(1, 2, 3)));
}

namespace
{
// The colour of a pixel counted from the top of the picture.
COLORREF FromTop(CDIBSectionLite& image, int x, int y)
{
    // Pixel rows count from the bottom, while CompoundDIB takes its position from the top. Turning
    // y round here lets the checks use the same coordinates as the calls: in a target 4 high, y =
    // 1 is memory row 2.
    const RGBQUAD q = image.GetPixelColor(x, image.GetHeight() - 1 - y);
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}
}

TEST(DIBSectionOps, CompoundWithConstantAlpha)
{
    // Both depths occur on each side, since 3-byte and 4-byte pixels step through memory
    // differently.
    const int pairs[][2] = {{24, 24}, {32, 32}, {24, 32}, {32, 24}};
    for (const auto& pair : pairs)
    {
        CDIBSectionLite source, target;
        ASSERT_TRUE(source.Create(2, 2, pair[0]));
        ASSERT_TRUE(target.Create(5, 4, pair[1]));
        source.MarkColor(RGB(200, 100, 0));
        source.SetPixelColor(0, 1, RGB(10, 20, 30));  // the source's top-left pixel
        target.MarkColor(RGB(0, 100, 200));

        // At weight 255 the source replaces columns 3 to 4 and rows 1 to 2 of the target. The
        // checks look at both corners of that area and at one neighbour to the left and one above.
        EXPECT_TRUE(source.CompoundDIB(3, 1, &target, 255)) << pair[0] << "/" << pair[1];
        EXPECT_EQ(HexColor(RGB(10, 20, 30)), HexColor(FromTop(target, 3, 1))) << pair[0] << "/" << pair[1];
        EXPECT_EQ(HexColor(RGB(200, 100, 0)), HexColor(FromTop(target, 4, 2)));
        EXPECT_EQ(HexColor(RGB(0, 100, 200)), HexColor(FromTop(target, 2, 1)));
        EXPECT_EQ(HexColor(RGB(0, 100, 200)), HexColor(FromTop(target, 3, 0)));

        EXPECT_TRUE(source.CompoundDIB(0, 0, &target, 0));
        EXPECT_EQ(HexColor(RGB(0, 100, 200)), HexColor(FromTop(target, 0, 0)));
        // 51 is a fifth of 255: red becomes 200 / 5 = 40, blue 200 * 4 / 5 = 160, and green stays
        // 100 because both sides have it.
        EXPECT_TRUE(source.CompoundDIB(0, 0, &target, 51));
        EXPECT_EQ(HexColor(RGB(40, 100, 160)), HexColor(FromTop(target, 1, 1)));
    }
    // Parts that would fall outside the target are left out.
    CDIBSectionLite source, target;
    source.Create(3, 3, 24);
    target.Create(3, 3, 24);
    source.MarkColor(RGB(255, 255, 255));
    // Only the source's top-left pixel still lies inside the target, at (2, 2).
    EXPECT_TRUE(source.CompoundDIB(2, 2, &target, 255));
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(FromTop(target, 2, 2)));
    EXPECT_EQ(HexColor(0), HexColor(FromTop(target, 1, 1)));
    // With negative offsets only the source's bottom-right pixel is left, at (0, 0). The middle
    // pixel stays black through both calls.
    EXPECT_TRUE(source.CompoundDIB(-2, -2, &target, 255));
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(FromTop(target, 0, 0)));
    EXPECT_EQ(HexColor(0), HexColor(FromTop(target, 1, 1)));
}

TEST(DIBSectionOps, CompoundRefusals)
{
    CDIBSectionLite source, narrow, palette, empty;
    source.Create(4, 4, 24);
    // The target is high enough but one pixel narrower than the source. An offset may push parts
    // outside, as in the test above, but a target narrower than the source is refused.
    narrow.Create(3, 8, 24);
    palette.Create(8, 8, 8);
    EXPECT_FALSE(source.CompoundDIB(0, 0, &narrow, 255));
    EXPECT_FALSE(source.CompoundDIB(0, 0, &palette, 255));
    EXPECT_EQ(0, palette.GetPixelIndex(1, 1));
    EXPECT_FALSE(source.CompoundDIB(0, 0, nullptr, 255));
    EXPECT_FALSE(empty.CompoundDIB(0, 0, &palette, 255));
    CDIBSectionLite target, smallMask;
    target.Create(8, 8, 24);
    // The mask has to cover the source, and 2 x 2 does not cover 4 x 4.
    smallMask.Create(2, 2, 8);
    EXPECT_FALSE(source.CompoundDIB(0, 0, &target, &smallMask));
    // The cast selects the overload with a mask; the calls with 255 use the one with a constant
    // weight.
    EXPECT_FALSE(source.CompoundDIB(0, 0, &target, static_cast<CDIBSectionLite*>(nullptr)));
}

TEST(DIBSectionOps, CompoundThroughAMask)
{
    const struct
    {
        int source, target;
        COLORREF full;   // weight 255
    } cases[] = {
        {24, 24, RGB(0, 0, 200)}, {32, 32, RGB(200, 0, 0)}, {24, 32, RGB(200, 0, 0)}, {32, 24, RGB(200, 0, 0)}};
    for (const auto& c : cases)
    {
        CDIBSectionLite source, target, mask;
        source.Create(2, 1, c.source);
        target.Create(2, 1, c.target);
        mask.Create(2, 1, 8);
        source.MarkColor(RGB(200, 0, 0));
        target.MarkColor(RGB(0, 0, 200));
        mask.SetPixelIndex(0, 0, 255);
        mask.SetPixelIndex(1, 0, 0);
        EXPECT_TRUE(source.CompoundDIB(0, 0, &target, &mask));
        EXPECT_EQ(HexColor(c.full), HexColor(target.GetPixelColor(0, 0))) << c.source << "/" << c.target;
        // The direction of the weight depends on the depths: between two 24-bit images 255 keeps
        // the blue target and 0 takes the red source, and for the other pairs it is the reverse.
        // Weight 0 thus shows whichever colour weight 255 does not.
        const COLORREF none = c.full == RGB(200, 0, 0) ? RGB(0, 0, 200) : RGB(200, 0, 0);
        EXPECT_EQ(HexColor(none), HexColor(target.GetPixelColor(1, 0))) << c.source << "/" << c.target;
    }
}

TEST(DIBSectionOps, MaskWeightIsTheFirstByteOfTheMaskPixel)
{
    // RGB(255, 255, 0) is bright but its blue byte is 0, so the target stays. This tells the first
    // byte apart from a brightness of the mask pixel.
    const struct
    {
        int maskDepth;
        COLORREF maskColour;  // blue is the first byte of a 24- or 32-bit pixel
        COLORREF expected;    // 32-bit source and target: weight 255 takes the source
    } cases[] = {
        {24, RGB(0, 0, 255), RGB(200, 0, 0)},
        {32, RGB(0, 0, 255), RGB(200, 0, 0)},
        {24, RGB(255, 255, 0), RGB(0, 0, 200)},
        {4, RGB(255, 255, 255), RGB(0, 0, 200)},  // other mask depths weigh 0
    };
    for (const auto& c : cases)
    {
        CDIBSectionLite source, target, mask;
        source.Create(1, 1, 32);
        target.Create(1, 1, 32);
        ASSERT_TRUE(mask.Create(1, 1, c.maskDepth));
        source.MarkColor(RGB(200, 0, 0));
        target.MarkColor(RGB(0, 0, 200));
        // The marker is written after the fill, so whatever MarkColor does with this byte cannot
        // disturb the check at the end.
        static_cast<BYTE*>(target.GetDIBits())[3] = 0x5A;
        mask.MarkColor(c.maskColour);
        EXPECT_TRUE(source.CompoundDIB(0, 0, &target, &mask)) << "mask depth " << c.maskDepth;
        EXPECT_EQ(HexColor(c.expected), HexColor(target.GetPixelColor(0, 0))) << "mask depth " << c.maskDepth;
        EXPECT_EQ(0x5A, static_cast<BYTE*>(target.GetDIBits())[3]) << "the fourth byte stays";
    }
}

TEST(DIBSectionOps, Grey)
{
    CDIBSectionLite direct;
    direct.Create(1, 1, 24);
    direct.SetPixelColor(0, 0, RGB(255, 0, 0));
    EXPECT_TRUE(direct.MakeGray());
    // The expected greys fit weights of 30, 59 and 11 percent for red, green and blue with the
    // fraction cut off: 255 * 0.30 = 76.5 gives 76, pure green gives 150 and pure blue 28.
    EXPECT_EQ(HexColor(RGB(76, 76, 76)), HexColor(direct.GetPixelColor(0, 0)));

    CDIBSectionLite palette;
    palette.Create(2, 1, 8);
    palette.GetColorTable()[5] = MakeQuad(0, 255, 0);
    palette.SetPixelIndex(0, 0, 5);
    EXPECT_TRUE(palette.MakeGray());
    // In an 8-bit image the pixel itself changes: it takes the grey value as its index, which
    // works because entry n of the new table is grey n.
    EXPECT_EQ(150, palette.GetPixelIndex(0, 0));
    EXPECT_EQ(HexColor(RGB(150, 150, 150)), HexColor(palette.GetPixelColor(0, 0)));
    EXPECT_EQ(HexColor(RGB(7, 7, 7)), HexColor(palette.GetColorTable()[7])) << "the table becomes a grey ramp";

    CDIBSectionLite four;
    four.Create(1, 1, 4);
    four.GetColorTable()[2] = MakeQuad(0, 0, 255);
    four.MakeGray();
    // At 4 bits the grey goes into the colour table entry itself.
    EXPECT_EQ(HexColor(RGB(28, 28, 28)), HexColor(four.GetColorTable()[2]));

    CDIBSectionLite sixteen;
    ASSERT_TRUE(Create16(sixteen, 1, 1));
    reinterpret_cast<WORD*>(sixteen.GetDIBits())[0] = 0x801F;  // blue 31, top bit set
    sixteen.MakeGray();
    // Blue 31 weighs 31 * 0.11 = 3.41, so each five-bit field becomes 3. The unused top bit is not
    // carried over.
    EXPECT_EQ((3 << 10) | (3 << 5) | 3, reinterpret_cast<WORD*>(sixteen.GetDIBits())[0]);

    CDIBSectionLite one;
    one.Create(8, 1, 1);
    static_cast<BYTE*>(one.GetDIBits())[0] = 0x5A;
    EXPECT_TRUE(one.MakeGray());
    // One-bit images report success, but their pixel bytes stay as they are.
    EXPECT_EQ(0x5A, static_cast<BYTE*>(one.GetDIBits())[0]);
    CDIBSectionLite empty;
    EXPECT_FALSE(empty.MakeGray());
}

TEST(DIBSectionOps, GreyOfAPaletteImageWithFewerColours)
{
    // An 8-bit image whose table holds four colours, as a BMP file may have it.
    CDIBSectionLite::DIBINFO info = DibHeader(4, 1, 8);
    // The count shrinks the table from 256 entries to 4, so a grey value such as 150 can no longer
    // serve as an index, as it does in a full table.
    info.bmiHeader.biClrUsed = 4;
    info.bmiColors[0] = MakeQuad(255, 0, 0);      // grey 76
    info.bmiColors[1] = MakeQuad(0, 255, 0);      // grey 150
    info.bmiColors[2] = MakeQuad(0, 0, 255);      // grey 28
    info.bmiColors[3] = MakeQuad(255, 255, 255);  // grey 255
    // Four 8-bit pixels fill exactly one 32-bit unit, so the row needs no padding.
    const BYTE pixels[4] = {0, 1, 2, 3};
    CDIBSectionLite image;
    ASSERT_TRUE(image.SetBitmapExt(reinterpret_cast<BITMAPINFO*>(&info), const_cast<BYTE*>(pixels)));
    ASSERT_EQ(4, image.GetColorTableSize());
    EXPECT_TRUE(image.MakeGray());
    // Four greys 0, 85, 170, 255: each pixel names the nearest, never an index past the table.
    const struct
    {
        // The greys are 85 apart: 76 is nearest to 85 (index 1), 150 to 170 (index 2) and 28 to 0
        // (index 0).
        int x;
        int index;
        COLORREF colour;
    } cases[] = {{0, 1, RGB(85, 85, 85)}, {1, 2, RGB(170, 170, 170)}, {2, 0, RGB(0, 0, 0)}, {3, 3, RGB(255, 255, 255)}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.index, image.GetPixelIndex(c.x, 0)) << "pixel " << c.x;
        EXPECT_EQ(HexColor(c.colour), HexColor(image.GetPixelColor(c.x, 0))) << "pixel " << c.x;
    }
}

TEST(DIBSectionOps, RotateAQuarterTurn)
{
    CDIBSectionLite image;
    ASSERT_TRUE(image.Create(6, 3, 24));
    image.MarkColor(RGB(0, 0, 255));
    image.SetPixelColor(0, 0, RGB(255, 0, 0));
    // Rotate works on the image passed to it and rewrites that one. The object it is called on
    // supplies nothing and is still empty afterwards.
    CDIBSectionLite unused;
    EXPECT_TRUE(unused.Rotate(&image, 90.0f));
    // Width and height change places; the tolerance of one pixel leaves room for rounding in the
    // turned outline.
    EXPECT_NEAR(3, image.GetWidth(), 1);
    EXPECT_NEAR(6, image.GetHeight(), 1);
    // The exact position of the red corner pixel is left open. It has to survive at least once and
    // stay rarer than blue; pixels of other colours are not counted.
    int red = 0, blue = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const std::string c = HexColor(image.GetPixelColor(x, y));
            red += c == HexColor(RGB(255, 0, 0));
            blue += c == HexColor(RGB(0, 0, 255));
        }
    EXPECT_GE(red, 1);
    EXPECT_GT(blue, red);
    EXPECT_FALSE(unused.IsValid());
    CDIBSectionLite empty;
    EXPECT_FALSE(unused.Rotate(&empty, 90.0f));
    EXPECT_FALSE(unused.Rotate(nullptr, 90.0f));
}

// ---- Drawing ---------------------------------------------------------------------------------------------------

TEST(DIBSectionDraw, DrawAndStretch)
{
    CDIBSectionLite image;
    ASSERT_TRUE(image.Create(4, 2, 24));
    image.MarkColor(RGB(0, 128, 0));
    image.SetPixelColor(0, 1, RGB(255, 0, 0));  // top-left red
    // With or without dithering, pixels and bounds have to come out the same for these plain
    // colours.
    for (BOOL dither : {FALSE, TRUE})
    {
        image.SetDither(dither);
        EXPECT_EQ(dither, image.GetDither());
        Canvas canvas(20, 20);
        EXPECT_TRUE(image.Draw(&canvas.DC(), CPoint(5, 6)));
        EXPECT_EQ(HexColor(RGB(255, 0, 0)), HexColor(canvas.Pixel(5, 6))) << "dither " << dither;
        EXPECT_EQ(HexColor(RGB(0, 128, 0)), HexColor(canvas.Pixel(8, 7))) << "dither " << dither;
        // The right and bottom edges of a CRect lie outside: 4 x 2 pixels from (5, 6) end at (8,
        // 7), so the bounds are (5, 6, 9, 8).
        EXPECT_EQ(CRect(5, 6, 9, 8), canvas.BoundsOfOther(RGB(255, 255, 255))) << "dither " << dither;

        Canvas stretched(20, 20);
        // Doubling the size turns the red pixel into the block from (0, 0) to (1, 1), so (1, 1) is
        // its last pixel and (7, 3) the far corner of the picture.
        EXPECT_TRUE(image.Stretch(&stretched.DC(), CPoint(0, 0), CSize(8, 4)));
        EXPECT_EQ(HexColor(RGB(255, 0, 0)), HexColor(stretched.Pixel(1, 1))) << "dither " << dither;
        EXPECT_EQ(HexColor(RGB(0, 128, 0)), HexColor(stretched.Pixel(7, 3))) << "dither " << dither;
        EXPECT_EQ(CRect(0, 0, 8, 4), stretched.BoundsOfOther(RGB(255, 255, 255))) << "dither " << dither;
    }
    CDIBSectionLite palette;
    palette.Create(2, 2, 8);
    palette.SetDither(TRUE);
    EXPECT_FALSE(palette.GetDither()) << "palette images are not dithered";
    CDIBSectionLite empty;
    Canvas canvas(4, 4);
    EXPECT_FALSE(empty.Draw(&canvas.DC(), CPoint(0, 0)));
    EXPECT_FALSE(empty.Stretch(&canvas.DC(), CPoint(0, 0), CSize(2, 2)));
}

TEST(DIBSectionDraw, SectionColourTableIsWhatDraws)
{
    CDIBSectionLite image;
    ASSERT_TRUE(image.Create(2, 1, 8));
    image.SetPixelIndex(0, 0, 0);
    image.SetPixelIndex(1, 0, 1);
    RGBQUAD colours[2] = {MakeQuad(200, 10, 20), MakeQuad(30, 40, 250)};
    // SetColorTable changes the table that GDI draws the section with, while GetPaletteColor reads
    // the copy stored in the object. After this call the two differ.
    EXPECT_TRUE(image.SetColorTable(2, colours));

    Canvas canvas(4, 2);
    ASSERT_TRUE(image.Draw(&canvas.DC(), CPoint(0, 0)));
    EXPECT_EQ(HexColor(RGB(200, 10, 20)), HexColor(canvas.Pixel(0, 0))) << "the section's own table draws";
    EXPECT_EQ(HexColor(RGB(30, 40, 250)), HexColor(canvas.Pixel(1, 0)));
    EXPECT_NE(HexColor(colours[0]), HexColor(image.GetPaletteColor(0))) << "the stored table stays as it was";

    // The limits are 1 to 256 colours; the array holds two, so the call with 257 has to be refused
    // before any entry is read.
    const struct
    {
        const char* what;
        UINT count;
        RGBQUAD* table;
    } refusals[] = {{"no colours", 0, colours}, {"more than 256", 257, colours}, {"null table", 2, nullptr}};
    for (const auto& r : refusals)
        EXPECT_FALSE(image.SetColorTable(r.count, r.table)) << r.what;
    CDIBSectionLite direct;
    ASSERT_TRUE(direct.Create(2, 1, 24));
    EXPECT_FALSE(direct.SetColorTable(2, colours)) << "an image without colour table";
    CDIBSectionLite empty;
    EXPECT_FALSE(empty.SetColorTable(2, colours));
}

TEST(DIBSectionDraw, MemoryDCHoldsTheImage)
{
    CDIBSectionLite image;
    ASSERT_TRUE(image.Create(3, 3, 24));
    image.MarkColor(RGB(1, 2, 3));
    Canvas canvas(10, 10);
    const CDC* memDC = image.GetMemoryDC(&canvas.DC(), FALSE);
    ASSERT_NE(nullptr, memDC);
    // The middle of a 3 x 3 image is the same pixel whether rows are counted from the top or the
    // bottom.
    EXPECT_EQ(RGB(1, 2, 3), ::GetPixel(memDC->GetSafeHdc(), 1, 1));
    EXPECT_TRUE(image.ReleaseMemoryDC());
    EXPECT_TRUE(image.ReleaseMemoryDC()) << "nothing left to release";
}

TEST(DIBSectionDraw, GdiPlusImages)
{
    // The session is declared first so that it is destroyed last: GDI+ objects such as the bitmap
    // must be gone before GDI+ shuts down.
    fwtest::GdiplusSession gdiplus;
    Gdiplus::Bitmap bitmap(20, 10, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics g(&bitmap);
        Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0)), blue(Gdiplus::Color(255, 0, 0, 255));
        g.FillRectangle(&red, 0, 0, 10, 10);
        g.FillRectangle(&blue, 10, 0, 10, 10);
    }
    Canvas canvas(60, 60);
    // The 20 x 10 image is drawn at twice its size, so its red half covers x 0 to 19 and its blue
    // half x 20 to 39.
    EXPECT_EQ(Gdiplus::Ok, CDIBSectionLite::DrawImageGp(&canvas.DC(), &bitmap, CRect(0, 0, 40, 20)));
    EXPECT_EQ(HexColor(RGB(255, 0, 0)), HexColor(canvas.Pixel(5, 10)));
    EXPECT_EQ(HexColor(RGB(0, 0, 255)), HexColor(canvas.Pixel(35, 10)));

    // The right half of the image into a rectangle of its own, scaled.
    EXPECT_EQ(Gdiplus::Ok, CDIBSectionLite::DrawImageGp(&canvas.DC(), &bitmap, CRect(0, 30, 30, 60), 10, 0, 10, 10));
    EXPECT_EQ(HexColor(RGB(0, 0, 255)), HexColor(canvas.Pixel(15, 45)));
    // Part of the image at its own size.
    EXPECT_EQ(Gdiplus::Ok, CDIBSectionLite::DrawImageGp(&canvas.DC(), &bitmap, 45, 30, 0, 0, 10, 10));
    // The part keeps its 10 pixels and covers x 45 to 54, so 50 is red and 57 still background.
    EXPECT_EQ(HexColor(RGB(255, 0, 0)), HexColor(canvas.Pixel(50, 35)));
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(canvas.Pixel(57, 35)));

    // A missing device context or image gives 0, which is also the value of Gdiplus::Ok, so the
    // result alone does not tell whether something was drawn.
    EXPECT_EQ(0, CDIBSectionLite::DrawImageGp(nullptr, &bitmap, CRect(0, 0, 4, 4)));
    EXPECT_EQ(0, CDIBSectionLite::DrawImageGp(&canvas.DC(), nullptr, CRect(0, 0, 4, 4)));
}

TEST(DIBSectionDraw, GdiPlusImageInsideAPath)
{
    fwtest::GdiplusSession gdiplus;
    Gdiplus::Bitmap bitmap(4, 4, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics g(&bitmap);
        g.Clear(Gdiplus::Color(255, 0, 255, 0));
    }
    Canvas canvas(40, 40);
    {
        Gdiplus::Graphics graphics(canvas.DC().GetSafeHdc());
        Gdiplus::GraphicsPath path;
        // The path covers the left half of the destination, 20 of 40 pixels. The image is scaled
        // to the full 40 x 40, so white at x = 30 proves that the path cut it off.
        path.AddRectangle(Gdiplus::Rect(0, 0, 20, 40));
        Gdiplus::Rect dest(0, 0, 40, 40);
        EXPECT_EQ(Gdiplus::Ok, CDIBSectionLite::DrawImageGp(&graphics, &bitmap, &dest, &path, nullptr));
        EXPECT_EQ(0, CDIBSectionLite::DrawImageGp(&graphics, &bitmap, &dest, nullptr, nullptr));
        Gdiplus::Region clip;
        graphics.GetClip(&clip);
        // A new Graphics object has an infinite clip, so an infinite one here means that the path
        // did not stay set for later drawing.
        EXPECT_TRUE(clip.IsInfinite(&graphics)) << "the clip is put back";
    }
    EXPECT_EQ(HexColor(RGB(0, 255, 0)), HexColor(canvas.Pixel(10, 20)));
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(canvas.Pixel(30, 20)));
}

TEST(DIBSectionDraw, TransparentBlitKeepsTheCallersColours)
{
    Canvas source(10, 10, RGB(255, 0, 255));
    source.DC().FillSolidRect(2, 2, 4, 4, RGB(0, 160, 0));
    Canvas target(30, 30, RGB(250, 250, 250));
    // Blits between monochrome and colour bitmaps use the context's text and background colours.
    // Unusual values are set here so that a call that fails to restore them shows up in the last
    // two checks.
    target.DC().SetBkColor(RGB(1, 2, 3));
    target.DC().SetTextColor(RGB(4, 5, 6));
    CDIBSectionLite::TransparentBlt(&target.DC(), 10, 10, 20, 20, &source.DC(), 0, 0, 10, 10, RGB(255, 0, 255));
    EXPECT_EQ(HexColor(RGB(0, 160, 0)), HexColor(target.Pixel(16, 16)));
    EXPECT_EQ(HexColor(RGB(250, 250, 250)), HexColor(target.Pixel(11, 11))) << "the transparent colour leaves the target";
    EXPECT_EQ(HexColor(RGB(250, 250, 250)), HexColor(target.Pixel(5, 5)));
    // The source is doubled and moved by 10: the green square from 2 to 6 lands at 10 + 2 * 2 = 14
    // and ends at 10 + 6 * 2 = 22.
    EXPECT_EQ(CRect(14, 14, 22, 22), target.BoundsOfOther(RGB(250, 250, 250)));
    EXPECT_EQ(HexColor(RGB(1, 2, 3)), HexColor(target.DC().GetBkColor()));
    EXPECT_EQ(HexColor(RGB(4, 5, 6)), HexColor(target.DC().GetTextColor()));
}

TEST(DIBSectionDraw, PlainAndStretchedBitmapBlits)
{
    Canvas source(4, 4, RGB(0, 0, 200));
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&source.DC(), 4, 4);
    {
        CDC dc;
        dc.CreateCompatibleDC(&source.DC());
        CBitmap* old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 200));
        dc.FillSolidRect(0, 0, 2, 2, RGB(200, 0, 0));
        // A bitmap can be selected into only one device context at a time, so it has to leave this
        // one before the blits below can use it.
        dc.SelectObject(old);
    }
    Canvas target(20, 20);
    // The source position (2, 2) lies outside the red corner of the bitmap, so a blit that ignored
    // it would show red here.
    CDIBSectionLite::DrawBlt(&target.DC(), 1, 1, 2, 2, 2, 2, SRCCOPY, &bitmap);
    EXPECT_EQ(HexColor(RGB(0, 0, 200)), HexColor(target.Pixel(1, 1)));
    EXPECT_EQ(CRect(1, 1, 3, 3), target.BoundsOfOther(RGB(255, 255, 255)));
    CDIBSectionLite::DrawStretchDIB(&target.DC(), 10, 10, 8, 8, 0, 0, 2, 2, SRCCOPY, &bitmap);
    // The 2 x 2 red corner is stretched to 8 x 8 from (10, 10), which makes (17, 17) its last
    // pixel.
    EXPECT_EQ(HexColor(RGB(200, 0, 0)), HexColor(target.Pixel(17, 17)));
    // BLACKNESS needs no source, so it would blacken the whole target if it ran. The pixel stays
    // white because a null bitmap ends the call before any drawing.
    CDIBSectionLite::DrawBlt(&target.DC(), 0, 0, 20, 20, 0, 0, BLACKNESS, nullptr);
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(target.Pixel(0, 0)));
}
