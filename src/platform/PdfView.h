#pragma once

#include <QString>
#include <QWidget>

class QPdfDocument;
class QPdfView;

// The manual viewer embedded in the main window: a path and an open call,
// as the program uses it. openPdf() reports whether the document loaded.
class PdfView : public QWidget {
    Q_OBJECT
public:
    explicit PdfView(QWidget* parent = nullptr);

    void setPath(const QString& path) { path_ = path; }
    const QString& path() const { return path_; }

    // Opens the file named by path() and shows it. False (with the reason
    // in errorText()) when the file is missing or no readable PDF; the view
    // is then empty.
    bool openPdf();
    QString errorText() const { return error_; }

    // Number of pages of the document shown, 0 when none.
    int pageCount() const;

    QPdfDocument* document() const { return document_; }

private:
    QString path_;
    QString error_;
    QPdfDocument* document_;
    QPdfView* view_;
};
