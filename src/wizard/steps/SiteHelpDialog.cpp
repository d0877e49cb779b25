/*
 * Builds the help text as one HTML string and shows it in a read-only browser with a Close button.
 * StepsText makes that string from the project name and the web address alone. It is static, so
 * the text can be had without opening a dialog. The constructor calls it once, so an open dialog
 * keeps the values it was made with.
 */
#include "wizard/steps/SiteHelpDialog.h"

#include "wizard/steps/FormControls.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{

// The title is escaped here but the steps go in as HTML, since some carry bold names. Callers
// therefore escape plain steps themselves. The title "A & B" with the step "x" gives <h3>A &amp;
// B</h3><ol><li>x</li></ol>.
QString Section(const QString &title, const QStringList &steps)
{
    QString items;
    for (const QString &step : steps)
        items += QStringLiteral("<li>%1</li>").arg(step);
    return QStringLiteral("<h3>%1</h3><ol>%2</ol>").arg(title.toHtmlEscaped(), items);
}

} // namespace

TSiteHelpDialog::TSiteHelpDialog(QWidget *parent, const QString &projectName,
                                 const QString &webAddress)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SiteHelpDialog"));
    setWindowTitle(tr("Putting the player on your site"));
    Steps = new QTextBrowser(this);
    Steps->setObjectName(QStringLiteral("SiteHelpSteps"));
    Steps->setOpenExternalLinks(false);
    Steps->setHtml(StepsText(projectName, webAddress));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in a button box, so its click arrives as rejected and not as
    // accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Steps);
    layout->addWidget(buttons);
    resize(560, 470);
}

// Both values are expected as plain text: they are escaped here, and text escaped beforehand would
// show its entities.
QString TSiteHelpDialog::StepsText(const QString &projectName, const QString &webAddress)
{
    // Only the name is escaped, then wrapped: "A&B" becomes <b>A&amp;B</b>. Steps that take this
    // value must not be escaped again, or the tags would show as text.
    const QString folder = QStringLiteral("<b>%1</b>").arg(projectName.toHtmlEscaped());
    // Without an address a phrase takes its place, so the upload step still reads as a full
    // sentence.
    const QString address =
        webAddress.isEmpty()
            ? tr("the web address of that folder")
            : QStringLiteral("<b>%1</b>").arg(UnbrokenText(webAddress).toHtmlEscaped());
    QString text;
    if (webAddress.isEmpty())
        text += QStringLiteral("<p>%1</p>")
                    .arg(tr("Give the web address of the folder you upload to on step 6 first (for "
                            "example "
                            "https://www.myshop.com/audio/): then the code works on every page of "
                            "your site.")
                             .toHtmlEscaped());
    // The upload step fills both places in a single arg call. A project name containing "%2" thus
    // stays as it is, where chained calls would put the address into it.
    text += Section(tr("Your own web space"),
                    {tr("Connect to your web space with your FTP or SFTP program, or open your "
                        "host's file manager.")
                         .toHtmlEscaped(),
                     tr("Upload the folder %1 into the folder whose address you gave, %2 (for "
                        "example a folder \"audio\" beside your pages).")
                         .arg(folder, address),
                     tr("Paste the script code into your page's HTML where the player should be, "
                        "and upload the page.")
                         .toHtmlEscaped()});
    text += Section(
        tr("WordPress"),
        {tr("Upload the folder %1 with your host's file manager or an SFTP program, for example "
            "into wp-content/uploads/ (its web address is then that of your site followed by "
            "wp-content/uploads/). The media library does not take the player's files.")
             .arg(folder),
         tr("Edit the page, add a \"Custom HTML\" block where the player should be, and paste "
            "the script code.")
             .toHtmlEscaped(),
         tr("WordPress keeps scripts and frames only from administrators and editors: it "
            "removes both from an author's page, so an author asks one of them to paste the "
            "code.")
             .toHtmlEscaped()});
    text += Section(tr("A site builder"),
                    {tr("Upload the folder %1 to a web space of your own as above: a site "
                        "builder cannot hold the player's files.")
                         .arg(folder),
                     tr("Add an HTML or embed block where the player should be, and paste the "
                        "frame code.")
                         .toHtmlEscaped()});
    text += QStringLiteral("<p>%1</p>")
                .arg(tr("If the player does not show where you pasted the script code, the "
                        "editor put it in in a way that browsers run no script from: paste the "
                        "frame code there instead.")
                         .toHtmlEscaped());
    text += QStringLiteral("<p>%1</p>")
                .arg(tr("The manual gives the same steps: man VantorWebAudio.").toHtmlEscaped());
    return text;
}
