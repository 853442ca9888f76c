/*
 * Shows a QPdfDocument through a QPdfView that fills the widget, with the pages stacked and fitted
 * to the width. openPdf() reloads the document from the stored path and keeps the reason for any
 * failure for errorText().
 */
#include "platform/PdfView.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

PdfView::PdfView(QWidget* parent) : QWidget(parent), document_(new QPdfDocument(this)), view_(new QPdfView(this))
{
    view_->setObjectName("PdfPages");
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

bool PdfView::openPdf()
{
    // Closing first means a failed load leaves the view empty instead of still showing the
    // previous document.
    document_->close();
    error_.clear();
    // A missing path is checked before load() so that it gets its own reason rather than a
    // numbered load error.
    if (!QFileInfo(path_).isFile()) {
        error_ = QStringLiteral("file not found");
        return false;
    }
    const QPdfDocument::Error result = document_->load(path_);
    // A document that loads without error but has no pages counts as a failure too, and the error
    // text carries the enum's number.
    if (result != QPdfDocument::Error::None || document_->pageCount() <= 0) {
        error_ = QStringLiteral("not a readable PDF (error %1)").arg(static_cast<int>(result));
        document_->close();
        return false;
    }
    return true;
}

int PdfView::pageCount() const { return document_->pageCount(); }
