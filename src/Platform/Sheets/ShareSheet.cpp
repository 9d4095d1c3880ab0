/*
 * Fills a newly opened sheet with a text and a picture, then copies or saves them on request and
 * writes a message to the status label.
 */
#include "Platform/Sheets/ShareSheet.h"

#include "Platform/Device/Device.h"
#include "Platform/Text/Format.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QString FreeFileName(const QDir& folder)
{
    // With "Image.png" and "Image 2.png" in the folder, this gives "Image 3.png". A folder that
    // does not exist yet gives "Image.png".
    QString name = "Image.png";
    for (int number = 2; folder.exists(name); ++number)
        name = QString("Image %1.png").arg(number);
    return folder.filePath(name);
}

} // namespace

void ShareSheet::Show(const QString& text, const QImage& picture)
{
    auto* sheet = Open<ShareSheet>("ShareSheetView");
    // The sheet keeps the image itself, because copying and saving use it and not the preview.
    sheet->picture_ = picture;
    sheet->messageLabel->SetText(text);
    sheet->preview->SetImage(picture);
    sheet->preview->setVisible(!picture.isNull());
}

void ShareSheet::SelectCopyText()
{
    QGuiApplication::clipboard()->setText(messageLabel->Text());
    statusLabel->SetText(Texts().copied);
}

void ShareSheet::SelectCopyPicture()
{
    QGuiApplication::clipboard()->setImage(picture_);
    statusLabel->SetText(Texts().copied);
}

void ShareSheet::SelectSavePicture()
{
    const QDir folder(Device::Current().Machine().PicturesFolder());
    const QString file = FreeFileName(folder);
    // mkpath(".") makes the folder and its missing parents, and also succeeds when it exists. If
    // it fails, no save is tried.
    const bool isSaved = folder.mkpath(".") && picture_.save(file);
    statusLabel->SetText(isSaved ? Format(Texts().savedAs, file) : Format(Texts().saveFailed, folder.path()));
}
