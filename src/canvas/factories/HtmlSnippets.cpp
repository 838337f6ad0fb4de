/*
 * Supplies fixed HTML fragments together with the box size each is inserted at. Each accessor
 * builds its snippet on the first call and afterwards returns a reference to that same object,
 * which lives until the program ends. The buy-button notice is separate: the snippet only carries
 * a flag, and showing the notice is up to the caller.
 */
#include "canvas/factories/HtmlSnippets.h"

#include "platform/Alert.h"

#include <QStringList>

namespace HtmlSnippets {

namespace {

// Example addresses: the user puts in the payment service's and their own.
const QString kPaymentHost = QStringLiteral("payments.example.com");
const QString kSellerAddress = QStringLiteral("seller@example.com");

// Puts a line break between the lines but none after the last.
QString lines(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}

} // namespace

const Snippet& freeSnippet()
{
    static const Snippet snippet{QStringLiteral("<b>Enter HTML code here</b>"), QSizeF(250, 100)};
    return snippet;
}

// The size of 640 x 480 has the same 4:3 proportion as the embed class in the markup; change them
// together.
const Snippet& video()
{
    static const Snippet snippet{
        lines({QStringLiteral("<div class=\"embed-responsive embed-responsive-4by3\">"),
               QStringLiteral(
                   "<iframe class=\"embed-responsive-item\" src=\"REPLACE_WITH_VIDEO_URL\"></iframe>"),
               QStringLiteral("</div>")}),
        QSizeF(640, 480)};
    return snippet;
}

// The still picture is the background of the outer box, so it shows once the style rule hides the
// video at widths up to 991 pixels. With object-fit:cover the video is cropped, not distorted, in
// a box of another shape.
const Snippet& backgroundVideo()
{
    static const Snippet snippet{
        lines({QStringLiteral("<div class=\"velk-background-video\" style=\"width:100%;height:100%;"
                              "background:url('REPLACE_WITH_STILL_IMAGE_URL') center/cover\">"),
               QStringLiteral("<video autoplay muted loop playsinline style=\"width:100%;height:100%;"
                              "object-fit:cover\">"),
               QStringLiteral("<source src=\"REPLACE_WITH_VIDEO_URL\">"),
               QStringLiteral("</video>"),
               QStringLiteral("</div>"),
               QStringLiteral("<style>@media (max-width: 991px) { .velk-background-video video { display: none; } }"
                              "</style>")}),
        QSizeF(640, 360)};
    return snippet;
}

// Each %1 is filled in on its own line before the lines are joined. The closing true sets
// buyButtonNotice.
const Snippet& buyButton()
{
    static const Snippet snippet{
        lines(
            {QStringLiteral("<form name=\"_xclick\" action=\"https://%1/ca/cgi-bin/webscr\" method=\"post\">")
                 .arg(kPaymentHost),
             QStringLiteral("<input type=\"hidden\" name=\"cmd\" value=\"_xclick\">"),
             QStringLiteral("<input type=\"hidden\" name=\"business\" value=\"%1\">").arg(kSellerAddress),
             QStringLiteral("<input type=\"hidden\" name=\"currency_code\" value=\"USD\">"),
             QStringLiteral("<input type=\"hidden\" name=\"item_name\" value=\"Product Name\">"),
             QStringLiteral("<input type=\"hidden\" name=\"amount\" value=\"0.99\">"),
             QStringLiteral(
                 "<input type=\"image\" src=\"http://%1/en_US/i/btn/x-click-but01.gif\" border=\"0\" "
                 "name=\"submit\">")
                 .arg(kPaymentHost),
             QStringLiteral("</form>")}),
        QSizeF(700, 200), true};
    return snippet;
}

// Modal: control returns once the alert is closed. With a single button there is no answer to
// evaluate.
void showBuyButtonNotice(QWidget* parent)
{
    Alert alert(
        QStringLiteral("Looking for more Buy Button styles?"),
        QStringLiteral("The generic snippet here will help you quickly set up a simple Buy Button.\n\nFor "
                       "more advanced styles, please visit PayPal's website and use the button generator."),
        {QStringLiteral("OK")});
    alert.style = Alert::Informational;
    alert.runModal(parent);
}

} // namespace HtmlSnippets
