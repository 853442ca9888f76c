/*
 * Checks PdfView against PDFs generated on the fly. A valid document opens with its page count and
 * no error text. A missing path, a file that has only a PDF header, or a folder fails, and the
 * page count left by an earlier good document is cleared.
 */
#include "platform/PdfView.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The painter's destruction at the end of the function finishes the file, so it can be read only
// after this returns.
void writePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // The writer starts on a first page, so three pages take two newPage calls.
        if (i > 0) writer.newPage();
        painter.drawText(QPointF(200, 400), QStringLiteral("Pagina %1").arg(i + 1));
    }
}
}  // namespace

TEST(PdfView, OpensAGeneratedDocument)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("relnl.pdf");
    writePdf(path, 3);
    PdfView view;
    view.setPath(path);
    EXPECT_TRUE(view.openPdf());
    EXPECT_EQ(view.pageCount(), 3);
    EXPECT_TRUE(view.errorText().isEmpty());
    // Opening again reloads.
    EXPECT_TRUE(view.openPdf());
    EXPECT_EQ(view.pageCount(), 3);
}

TEST(PdfView, MissingOrGarbageFileFailsAndLeavesTheViewEmpty)
{
    QTemporaryDir dir;
    const QString good = QDir(dir.path()).filePath("good.pdf");
    writePdf(good, 1);
    const QString garbage = QDir(dir.path()).filePath("garbage.pdf");
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 this is not really a PDF");
    }
    for (const QString& path : {QDir(dir.path()).filePath("missing.pdf"), garbage, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        PdfView view;
        view.setPath(good);
        // A good document loaded first makes a page count of 0 below prove that the failed open
        // cleared it, not that it was never set.
        ASSERT_TRUE(view.openPdf());
        view.setPath(path);
        EXPECT_FALSE(view.openPdf());
        EXPECT_FALSE(view.errorText().isEmpty());
        EXPECT_EQ(view.pageCount(), 0);
    }
}
