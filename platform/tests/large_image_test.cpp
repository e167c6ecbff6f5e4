/*
 * Compares pictures loaded through large_image with what QImage itself reads from the same place,
 * then feeds the loader junk, cut files and places that are not plain files. The later fixture
 * adds a second place holding kept pixels: readKept may answer from there while the picture
 * stands, so the cases mark, damage or replace that copy and look at which source the answer came
 * from. Pictures are drawn by one shared helper and saved first, because the expected image is the
 * one read back from the disk.
 */
#include "platform/large_image.h"
#include "testsupport/nem_rendes_fajl.h"
#include "testsupport/temp_drive.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <tuple>
#include <QPainter>

namespace {

class LargeImage : public testsupport::TempDriveTest {};

// The ground is transparent, the ellipse half see-through and the rectangle opaque, so an ARGB32
// picture carries several alphas, while in RGB32 the same drawing has none to keep.
QImage pattern(QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor(200, 30, 90, 180));
    painter.drawEllipse(QRect(QPoint(), size).adjusted(5, 5, -5, -5));
    painter.fillRect(QRect(0, 0, size.width() / 3, size.height() / 4), QColor(20, 180, 40));
    return image;
}

// Read into memory of its own, a picture is the very one QImage reads, in
// the same format, whether large or small, opaque or not, and stays
// writable as any picture.
TEST_F(LargeImage, ReadsAsQImageReads)
{
    // At four bytes a pixel 1100x800 takes 3,520,000 bytes, 1024x512 exactly 2,097,152 and 64x48
    // just 12,288, so sizes above, at and below 2 MiB are read.
    const struct {
        QSize size;
        QImage::Format format;
        const char* type;
    } cases[] = {
        {{1100, 800}, QImage::Format_RGB32, "png"},
        {{1100, 800}, QImage::Format_ARGB32, "png"},
        {{1024, 512}, QImage::Format_RGB32, "png"},  // exactly one huge page
        {{64, 48}, QImage::Format_ARGB32, "png"},
        {{900, 700}, QImage::Format_RGB32, "bmp"},
        {{1100, 800}, QImage::Format_RGB32, "jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1x%2 %3 %4")
                         .arg(c.size.width())
                         .arg(c.size.height())
                         .arg(int(c.format))
                         .arg(c.type)
                         .toStdString());
        const QString file = scratch() + "/kep." + c.type;
        ASSERT_TRUE(pattern(c.size, c.format).save(file));
        // Read back instead of reusing the drawn image: JPEG loses detail, and the reader may
        // choose another format than the one saved.
        const QImage expected(file);
        QImage image = large_image::read(file);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), expected.format());
        EXPECT_EQ(image, expected);
        // Comes after the comparison, since it alters the image.
        image.setPixel(3, 3, qRgb(1, 2, 3));
        EXPECT_EQ(image.pixel(3, 3), qRgb(1, 2, 3));
    }
}

TEST_F(LargeImage, WhatCannotBeReadIsNullAndNothingWaits)
{
    writeFile(scratch() + "/szemet.png", "nem kép");
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pattern({1100, 800}, QImage::Format_RGB32).save(&buffer, "png");
    }
    // The first third starts as a true PNG and then breaks off, unlike the junk above, which fails
    // from its first byte.
    writeFile(scratch() + "/csonka.png", png.left(png.size() / 3));
    for (const char* name : {"/szemet.png", "/csonka.png", "/nincs.png"})
        EXPECT_TRUE(large_image::read(scratch() + name).isNull()) << name;
    for (const testsupport::NemRendes kind : testsupport::kNemRendesFajták) {
        SCOPED_TRACE(testsupport::név(kind));
        const QString place = scratch() + "/nemrendes" + QString::number(int(kind)) + ".png";
        QStringList pipes;
        ASSERT_TRUE(testsupport::készít(kind, place, pipes));
        QImage image;
        // The image starts out null, so the null check below would pass even if the read had never
        // come back; this check tells the two apart.
        EXPECT_TRUE(testsupport::visszatér([&] { image = large_image::read(place); }, pipes));
        EXPECT_TRUE(image.isNull());
    }
}

TEST(LargeImageBlank, HasTheSizeAndFormatAskedForOrIsNull)
{
    for (const QSize size : {QSize(2000, 1000), QSize(10, 10)}) {
        QImage image = large_image::blank(size, QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(10, 20, 30));
        // The last pixel shows that the memory reaches the far corner. The colour is opaque, so
        // premultiplying leaves its parts as they are.
        EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), qRgb(10, 20, 30));
    }
    EXPECT_TRUE(large_image::blank(QSize(0, 10), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(large_image::blank(QSize(10, 10), QImage::Format_Invalid).isNull());
    // One line of 2^30 pixels at four bytes is 2^32 bytes, more than a 32-bit count holds, and
    // four lines make 16 GiB.
    EXPECT_TRUE(large_image::blank(QSize(1 << 30, 4), QImage::Format_RGB32).isNull());
}

} // namespace

namespace {

class KeptImage : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        // Must come first: the paths below are built on the base fixture's scratch folder.
        TempDriveTest::SetUp();
        picture = scratch() + "/hatter.png";
        kept = scratch() + "/gyorstar/hatter.kep";
        ASSERT_TRUE(pattern({1000, 900}, QImage::Format_RGB32).save(picture));
        expected = QImage(picture);
    }
    QString picture, kept;
    QImage expected;
};

// The kept pixels serve while the picture stands; whatever else lies in
// their place is made anew from the picture, and the picture is right in
// every case.
TEST_F(KeptImage, ServesWhileThePictureStandsAndIsMadeAnewOtherwise)
{
    // No kept copy stands yet, so this call reads the picture and leaves the copy that the next
    // check looks for.
    EXPECT_EQ(large_image::readKept(picture, kept), expected);
    ASSERT_TRUE(QFileInfo(kept).isFile());
    // A mark in the kept pixels shows which of the two was read.
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Taken before the mark goes in; the cases below cut this good copy short or put it back.
    const QByteArray whole = f.readAll();
    // The last four bytes are the last pixel, (999, 899) of 1000x900. Stored as blue, green, red,
    // alpha, the bytes 1, 2, 3, 255 read as qRgb(3, 2, 1). The length stays the same.
    f.seek(whole.size() - 4);
    f.write(QByteArray("\x01\x02\x03\xff", 4));
    f.close();
    QImage marked = expected;
    marked.setPixel(999, 899, qRgb(3, 2, 1));
    EXPECT_EQ(large_image::readKept(picture, kept), marked);

    // The order matters: the first case replaces the picture for good, which is why the copy saved
    // in whole belongs to another picture by the time the last case puts it back.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the picture changed", [&] {
             ASSERT_TRUE(pattern({1000, 900}, QImage::Format_ARGB32).save(picture));
             expected = QImage(picture);
         }},
        {"junk", [&] { writeFile(kept, "szemét"); }},
        {"cut short", [&] { writeFile(kept, whole.left(whole.size() / 2)); }},
        {"another picture's", [&] { writeFile(kept, whole); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives the case a usable kept copy to spoil, whatever the one before left behind.
        large_image::readKept(picture, kept);
        c.change();
        // The first reading meets the spoilt copy, the second whatever the first put in its place.
        EXPECT_EQ(large_image::readKept(picture, kept), expected);
        EXPECT_EQ(large_image::readKept(picture, kept), expected) << "made anew";
    }
}

TEST_F(KeptImage, AKeptFileThatCannotBeUsedLeavesTheReading)
{
    for (const testsupport::NemRendes kind : testsupport::kNemRendesFajták) {
        SCOPED_TRACE(testsupport::név(kind));
        const QString place = scratch() + "/nemrendes" + QString::number(int(kind)) + ".kep";
        QStringList pipes;
        ASSERT_TRUE(testsupport::készít(kind, place, pipes));
        // Builds a new QFileInfo at both calls, as one object may go on answering from what it
        // cached before the read.
        const auto kindOf = [&place] {
            const QFileInfo f(place);
            return std::make_tuple(f.isSymLink(), f.isFile(), f.isDir(), f.symLinkTarget());
        };
        const auto before = kindOf();
        QImage image;
        EXPECT_TRUE(testsupport::visszatér([&] { image = large_image::readKept(picture, place); }, pipes));
        EXPECT_EQ(image, expected);
        // Left as it was: nothing is written through a link, nor in a
        // pipe's or a folder's place.
        EXPECT_TRUE(kindOf() == before);
    }
    // A link to somebody's file: the file stays as it was.
    writeFile(scratch() + "/mas.txt", "másé");
    ASSERT_TRUE(QFile::link(scratch() + "/mas.txt", scratch() + "/link.kep"));
    EXPECT_EQ(large_image::readKept(picture, scratch() + "/link.kep"), expected);
    QFile other(scratch() + "/mas.txt");
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_TRUE(other.readAll() == QByteArray("másé")) << "written through the link";
    // A folder that cannot be made: a file stands in its place.
    writeFile(scratch() + "/fajl", "x");
    // The kept copy's parent would be the plain file fajl, so no copy can be stored, yet the
    // picture must still come back.
    EXPECT_EQ(large_image::readKept(picture, scratch() + "/fajl/hatter.kep"), expected);
    EXPECT_TRUE(large_image::readKept(scratch() + "/nincs.png", kept).isNull());
}

} // namespace
