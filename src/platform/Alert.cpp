#include "platform/Alert.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

namespace {

// The least width of an alert's texts, in pixels.
constexpr int kReadingWidth = 420;

Alert::Responder& responder()
{
    static Alert::Responder installed;
    return installed;
}
} // namespace

Alert::Alert(QString message, QString informative, QStringList buttonTitles)
    : messageText(std::move(message))
    , informativeText(std::move(informative))
    , buttons(std::move(buttonTitles))
{}

QStringList Alert::effectiveButtons() const
{
    return buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : buttons.mid(0, 3);
}

void Alert::setResponder(Responder newResponder)
{
    responder() = std::move(newResponder);
}

void Alert::show(const QString& message, const QString& informative, QWidget* parent)
{
    Alert(message, informative).runModal(parent);
}

int Alert::runModal(QWidget* parent) const
{
    const QStringList titles = effectiveButtons();
    if (responder()) {
        const int answer = responder()(*this);
        return std::clamp(answer, 0, int(titles.size()) - 1);
    }

    QMessageBox box(parent);
    box.setIcon(style == Critical        ? QMessageBox::Critical
                : style == Informational ? QMessageBox::Information
                                         : QMessageBox::Warning);
    if (!icon.isNull())
        box.setIconPixmap(
            QPixmap::fromImage(icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Alert texts carry file names, font names and server answers: shown as they stand, never as markup
    // (a name holding a link would otherwise show a live link).
    box.setTextFormat(Qt::PlainText);
    box.setText(messageText);
    box.setInformativeText(informativeText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // A box as wide as its short message would wrap the informative text into a narrow column of lines, the
    // window's title cut to a few letters: alerts keep a reading width, as the platform's own do.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(kReadingWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    QList<QPushButton*> pushButtons;
    for (const QString& title : titles)
        pushButtons.append(box.addButton(title, QMessageBox::ActionRole));
    box.setDefaultButton(pushButtons.first());
    box.exec();
    const auto chosen = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen < 0 ? int(titles.size()) - 1 : int(chosen); // closing the box counts as the last button
}
