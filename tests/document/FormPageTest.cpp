/*
 * Builds web forms from text boxes in a document, has the page written, and compares exact pieces
 * of its HTML, mail PHP and script. A fetched page is a plain string that no longer follows the
 * document, so tests change boxes or settings first and then ask for the page again. Some tests
 * read the text from storedPage, while others save the document and read contact.php back, or
 * publish it. Pages with awkward texts also go through PHP's syntax check, and one form is opened
 * and saved three times to show that nothing drifts.
 */
#include "FormPageTestSupport.h"

#include <QRegularExpression>

// The stored page of a web form: its fields as form inputs, the PHP that mails what is posted, the script
// that checks the form before it is sent, and the settings block the page loader reads back.

TEST_F(AssembledFormTest, FieldsAreFormInputsInsideTheFormOfThePage)
{
    const QString page = storedPage(QStringLiteral("contact"));
    // The class number comes from the order of making: name is the second of the fourteen boxes,
    // so numberOf gives 1 and the class is text1. The placeholder text of the box is not part of
    // the tag.
    EXPECT_TRUE(page.contains(
        QStringLiteral("<input class=text%1 type=\"text\" name=form3 required>\n").arg(numberOf(name))));
    EXPECT_TRUE(page.contains(QStringLiteral("<textarea class=text%1 cols=25 rows=9 name=form6></textarea>\n")
                                  .arg(numberOf(area))));
    // The brackets make PHP gather the ticked boxes into one array; with a plain name only the
    // last ticked value would arrive.
    EXPECT_EQ(occurrences(page, QStringLiteral("name=\"form4[]\">")), 3);
    EXPECT_TRUE(page.contains(QStringLiteral("type=\"checkbox\" value=\"Pear\" name=\"form4[]\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("type=\"submit\" value=\"Send\" name=form7>")));
    // The word "return" matters: the browser holds the form back only when the handler itself
    // returns false.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<div id=content><form name=contact action=contact.php onsubmit=\"return validateForm();\" "
        "method=post accept-charset=\"UTF-8\">\n\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("<input type=\"hidden\" name=email value=\"email\"></form>")));
    // A button outside the form would not send it. indexOf gives -1 for a missing piece, which
    // would pass here too, but the check of the submit button above rules that out.
    EXPECT_LT(page.indexOf(QStringLiteral("name=form7>")), page.indexOf(QStringLiteral("</form>")));
}

// Counts the reads in the PHP, then compares the whole mail body, so that a field left out,
// doubled or out of order shows up.
TEST_F(AssembledFormTest, EachFieldIsReadOnceAndMailedFromTheTopOfTheFormDown)
{
    const QString page = storedPage(QStringLiteral("contact"));
    EXPECT_EQ(occurrences(page, QStringLiteral("$form3 = formMailValue('form3');\n")), 1);
    // nl2br turns the line breaks typed into the message into HTML breaks, as the mail is sent as
    // HTML and would otherwise run the lines together.
    EXPECT_EQ(occurrences(page, QStringLiteral("$form6 = nl2br(formMailValue('form6'));\n")), 1);
    // Three check boxes of one question: one read, which joins the ticked values.
    EXPECT_EQ(occurrences(page, QStringLiteral("$form4 = formMailValue('form4');\n")), 1);
    // The labels stand at 20, 80, 140 and 270 down the page, which gives this order. The submit
    // button, form7, has no entry in the mail.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "<body><b>Name</b><p>'.$form3.'<p><b>E-mail</b><p>'.$form5.'<p>"
        "<b>Message</b><p>'.$form6.'<p><b>Fruit</b><p>'.$form4."
        "'<p></body></html>'));")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("$mail_sent=mail('owner@example.com', $mail_subject, $mail_body, $mail_headers);\n")));
    EXPECT_FALSE(page.contains(QStringLiteral("Mail.php")));

    // Kept in the order of the text boxes, the mail lists the fields as the list has them, wherever they are.
    name->setBounds(QRectF(20, 500, 200, 25));
    // Option 1 selects the list order. The name field now lies at 500, below the button at 400,
    // yet it stays first because it was made first.
    document.setFormOrderLayoutOption(1);
    // The flag has two effects that must come together: the PHP reads the visitor's address into
    // $ip, and the mail body ends with a line that prints it.
    document.setGrabIPFlag(1);
    const QString listed = storedPage(QStringLiteral("contact"));
    EXPECT_TRUE(listed.contains(QStringLiteral(
        "<body><b>Name</b><p>'.$form3.'<p><b>E-mail</b><p>'.$form5.'<p>"
        "<b>Message</b><p>'.$form6.'<p><b>Fruit</b><p>'.$form4."
        "'<p><p><br>Message sent from IP: '.$ip.'<p></body>")));
    EXPECT_TRUE(listed.contains(QStringLiteral("\n$ip=$_SERVER['REMOTE_ADDR'];")));
}

// Read from the top down, the mail takes the form as a person reads it: a question and its answers together,
// questions side by side from left to right, then the next row. In layer order it takes the fields as they
// were added, each question before its field.
TEST_F(AssembledFormTest, EachAnswerFollowsItsQuestionWhenAFieldStandsBesideAnother)
{
    // The City label has the same top edge as Fruit, 270, but starts at 260 instead of 20, so
    // going from left to right Fruit comes first.
    field(QStringLiteral("textLabel"), 8, -99, QStringLiteral("City"), QRectF(260, 270, 100, 40));
    field(QStringLiteral("text"), 8, -99, QString(), QRectF(260, 310, 200, 30));
    const QString fromTop =
        QStringLiteral("<body><b>Name</b><p>'.$form3.'<p><b>E-mail</b><p>'.$form5.'<p>"
                       "<b>Message</b><p>'.$form6.'<p><b>Fruit</b><p>'.$form4.'<p><b>City</b><p>'.$form8."
                       "'<p></body></html>'));");
    // Both orders must give the same text here: City stands to the right in the last row, and it
    // was also made last.
    for (const int order : {0, 1}) {
        SCOPED_TRACE(order);
        document.setFormOrderLayoutOption(order);
        const QString page = storedPage(QStringLiteral("contact"));
        EXPECT_TRUE(page.contains(fromTop)) << page.toStdString();
    }
    // Beside the message, higher up the page than the fruit, the city comes before the fruit.
    field(QStringLiteral("textLabel"), 9, -99, QStringLiteral("Town"), QRectF(300, 150, 100, 40));
    // The Town label starts at 150, within the 140 to 160 of the Message label, so the two share a
    // row and the left one leads. Fruit starts only at 270.
    field(QStringLiteral("text"), 9, -99, QString(), QRectF(300, 190, 200, 30));
    // The loop above leaves the option at 1. In that order Town, made last, would close the mail
    // instead of following Message.
    document.setFormOrderLayoutOption(0);
    EXPECT_TRUE(storedPage(QStringLiteral("contact"))
                    .contains(QStringLiteral("<b>Message</b><p>'.$form6.'<p><b>Town</b><p>'.$form9.'<p>"
                                             "<b>Fruit</b><p>'.$form4.'<p><b>City</b>")));
}

// A pasted copy of a form is layered from the top of the page down, so the field beside a question lies
// between that question and its choices: in layer order each answer still follows its own question.
TEST_F(FormPageTest, InLayerOrderEachAnswerFollowsItsOwnQuestionWhereverItsLayerLies)
{
    const QString text = QStringLiteral("textLabel");
    // Both questions start at 20 from the top, at 20 and 260 across, so reading from the top also
    // puts this one first.
    field(text, 11, -99, QStringLiteral("Your message is about"), QRectF(20, 20, 200, 20));
    field(text, 12, -99, QStringLiteral("Text Field Label"), QRectF(260, 20, 200, 20));
    field(QStringLiteral("text"), 12, -99, QString(), QRectF(260, 45, 200, 25));
    const QStringList options{QStringLiteral("Sales"), QStringLiteral("Support")};
    // The choices stand at 50 and 75 and are made after the field of question 12. Their labels
    // share tag 11 but carry option 1 or 2, which keeps them from becoming questions in the mail.
    for (int i = 1; i <= 2; ++i) {
        field(QStringLiteral("radio"), 11, i, options.at(i - 1), QRectF(20, 25 + 25 * i, 15, 15));
        field(text, 11, i, options.at(i - 1), QRectF(40, 25 + 25 * i, 80, 20));
    }
    // Two radio buttons make one answer, so $form11 appears once, directly under its own question.
    const QString eachUnderItsOwn = QStringLiteral(
        "<body><b>Your message is about</b><p>'.$form11.'<p><b>Text Field Label</b><p>'.$form12."
        "'<p></body>");
    for (const int order : {0, 1}) {
        SCOPED_TRACE(order);
        document.setFormOrderLayoutOption(order);
        const QString page = storedPage(QStringLiteral("contact"));
        EXPECT_TRUE(page.contains(eachUnderItsOwn)) << page.toStdString();
    }
}

// The sender's address is typed by a visitor, and a line break in it would start a new mail
// header. Line breaks are therefore removed first, and only an address that passes PHP's filter
// makes a Reply-To line.
TEST_F(AssembledFormTest, TheReplyAddressIsCheckedBeforeItBecomesAHeader)
{
    document.setSiteCCFeedbackEmail(QStringLiteral("copy@example.com"));
    const QString page = storedPage(QStringLiteral("contact"));
    // form5 is used because its box carries the reply flag. An address that fails the filter gives
    // an empty string, so the mail still goes out, just without the header.
    EXPECT_TRUE(page.contains(
        QStringLiteral("$reply_email=str_replace(array(\"\\r\",\"\\n\"),'',formMailText('form5'));\n"
                       "$reply_to=filter_var($reply_email,FILTER_VALIDATE_EMAIL)?\"Reply-To: "
                       "$reply_email\\r\\n\":\"\";\n")));
    // The braces around $reply_to are needed: without them PHP would read the name on into "MIME"
    // and look for another variable. The value brings its own line end, so the headers stay well
    // formed whether it is filled or empty.
    EXPECT_TRUE(page.contains(
        QStringLiteral("$mail_headers=\"From: owner@example.com\\r\\nCc: "
                       "copy@example.com\\r\\n{$reply_to}MIME-Version: 1.0\\r\\n"
                       "Content-Type: text/html; charset=UTF-8\\r\\nContent-Transfer-Encoding: base64\";")));
}

TEST_F(AssembledFormTest, TheScriptChecksRequiredFieldsTheAddressAndTheBotQuestion)
{
    // Option -22 marks both the question and the answer box of the bot check. Neither text is
    // expected as it stands; the page echoes PHP variables in their place.
    field(QStringLiteral("textLabel"), 8, -22, QStringLiteral("1+2="), QRectF(300, 20, 60, 20));
    field(QStringLiteral("text"), 8, -22, QStringLiteral("3"), QRectF(300, 45, 60, 25));
    // This text meets two different rules below: the alert shows it whole, while the settings line
    // drops some of its characters.
    document.setFormRequiredResponse(QStringLiteral("Don't forget (the fields); {all} <of them>"));
    const QString page = storedPage(QStringLiteral("contact"));
    EXPECT_TRUE(page.contains(
        QStringLiteral("var showRequiredAlert=0;\nvar x;\nx=document.forms['contact']['form3'].value;\n"
                       "if (x==null || x=='')\nshowRequiredAlert=1;\n")));
    // The message box has no required flag, so its value must not be followed by the test for
    // empty input that form3 gets.
    EXPECT_FALSE(page.contains(QStringLiteral("['form6'].value;\nif (x==null")));
    EXPECT_TRUE(page.contains(QStringLiteral("emailX=document.forms['contact']['form5'].value;\n")));
    // The script compares with a value that PHP fills in when the page is served, so the number is
    // not fixed in the stored page.
    EXPECT_TRUE(page.contains(QStringLiteral(
        "botCheckerValue=document.forms['contact']['form8'].value;\nif (botCheckerValue!=<?php echo "
        "\"$answerNumber\";?>)\nshowBotCheckerAlert=1;\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("><?php echo \"$questionString\";?></div>")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("alert('Don\\'t forget (the fields); {all} \\u003cof them\\u003e');\n"
                       "//FORMMISSINGMSGDon\\'t forget the fields all of themFORMMISSINGMSGEND")));
}

// The failure branch is compared together with the end of the success branch, so anything written
// between the two, such as a redirect, has to appear in the expected text.
TEST_F(AssembledFormTest, AHandlerWithoutRedirectEndsItsBlockAndOneWithItGoesOn)
{
    // Thanked once the mail went, else told plainly it did not.
    const QString plain = storedPage(QStringLiteral("contact"));
    // This branch closes the head and writes a whole short page of its own, so exit must follow,
    // or the form would be sent after the closing html tag.
    const QString notSent = QStringLiteral(
        "}\nelse\n{\n?></head>\n<body>\n<p>Your form was not sent. Please go back and try again later.</p>\n"
        "</body>\n</html>\n<?php\nexit;\n}\n}\n?>\n");
    EXPECT_TRUE(plain.contains(
        QStringLiteral("if ($mail_sent)\n{\n?><script>alert('Thank you.');</script><?php\n") + notSent));
    // The space must arrive as %20 in the refresh address. The redirect belongs to the success
    // branch alone, so a visitor whose mail failed still gets to read the message.
    document.setFormRedirectURL(QStringLiteral("https://example.com/thanks page"));
    const QString redirected = storedPage(QStringLiteral("contact"));
    EXPECT_TRUE(redirected.contains(
        QStringLiteral(
            "if ($mail_sent)\n{\n?><script>alert('Thank you.');</script><?php\n"
            "echo\"<meta http-equiv='refresh' content='0; url=https://example.com/thanks%20page'>\";\n") +
        notSent));
}

// A server setting replaces mail() by formMailSmtp. The call is checked without and then with a
// log-in, along with the settings lines that keep the same values for the next opening.
TEST_F(AssembledFormTest, AnSmtpServerIsSpokenToByThePagesOwnPhp)
{
    // A server without a log-in is used as it is; no add-on of the web server is asked for.
    document.setFormEmailServer(QStringLiteral("smtp.example.com:587"));
    const QString serverOnly = storedPage(QStringLiteral("contact"));
    // mail() adds the To and Subject lines from its arguments, but over SMTP the message is sent
    // as given. Date, To and Subject are therefore put before the other headers, and an empty line
    // parts them from the body.
    EXPECT_TRUE(serverOnly.contains(QStringLiteral(
        "$mail_sent=formMailSmtp('smtp.example.com', 587, false, '', '', 'owner@example.com', "
        "array('owner@example.com'), array(), \"Date: \".date('r').\"\\r\\nTo: owner@example.com"
        "\\r\\nSubject: $mail_subject\\r\\n$mail_headers\\r\\n\\r\\n$mail_body\");\n")));
    // A mail() call left beside the SMTP one would send the message twice.
    EXPECT_FALSE(serverOnly.contains(QStringLiteral("$mail_sent=mail(")));
    EXPECT_FALSE(serverOnly.contains(QStringLiteral("Mail.php")));
    // The values are percent-encoded, so ":" becomes %3A. An empty value is written without its
    // inner pair of equals signs.
    EXPECT_TRUE(serverOnly.contains(
        QStringLiteral("<?php\n//====SMTP_EMAIL_SERVER_START==smtp.example.com%3A587==SMTP_EMAIL_SERVER_END\n"
                       "//====SMTP_EMAIL_USERNAME_START====SMTP_EMAIL_USERNAME_END\n"
                       "//====SMTP_EMAIL_PASSWORD_START====SMTP_EMAIL_PASSWORD_END\n"
                       "//====SMTP_EMAIL_PORT_START====SMTP_EMAIL_PORT_END\n\n")));

    document.setFormEmailUsername(QStringLiteral("owner"));
    // Within PHP's single quotes only the apostrophe and the backslash need escaping, and $wo
    // stays plain text. The settings line holds the same password as pa%22ss%24wo%27rd%5C, since a
    // line break or a closing PHP tag would end a one-line comment.
    document.setFormEmailPassword(QStringLiteral("pa\"ss$wo'rd\\"));
    // The list of recipients takes the bare address, so the display name and the angle brackets
    // are dropped from it.
    document.setSiteCCFeedbackEmail(QStringLiteral("Copy <copy@example.com>"));
    const QString smtp = storedPage(QStringLiteral("contact"));
    EXPECT_TRUE(smtp.contains(QStringLiteral(
        "$mail_sent=formMailSmtp('smtp.example.com', 587, false, 'owner', 'pa\"ss$wo\\'rd\\\\', "
        "'owner@example.com', array('owner@example.com'), array('copy@example.com'), ")));
    EXPECT_TRUE(smtp.contains(
        QStringLiteral("<?php\n//====SMTP_EMAIL_SERVER_START==smtp.example.com%3A587==SMTP_EMAIL_SERVER_END\n"
                       "//====SMTP_EMAIL_USERNAME_START==owner==SMTP_EMAIL_USERNAME_END\n"
                       "//====SMTP_EMAIL_PASSWORD_START==pa%22ss%24wo%27rd%5C==SMTP_EMAIL_PASSWORD_END\n"
                       "//====SMTP_EMAIL_PORT_START====SMTP_EMAIL_PORT_END\n\n"
                       "//FORMRESPONSEIPSTART==0==FORMRESPONSEIPEND\n")));
    EXPECT_EQ(phpSyntaxErrors(smtp, pathInHome(QStringLiteral("smtp.php"))), QString());
}

// Fills the title, addresses, messages, redirect and a label with quotes, backslashes, dollar
// signs, a line break and a closing PHP tag. Each lands in a different kind of PHP or script
// string, and one missed escape would break the syntax of the page.
TEST_F(AssembledFormTest, TheSavedFormPageIsValidPhpWhateverItsTextsHold)
{
    document.setPageOfficialName(QStringLiteral("Bob's \"shop\" \\ $x"));
    document.setSiteFeedbackEmail(QStringLiteral("o'neil\\@example.com\r\nBcc: x@example.com"));
    document.setFormSentResponse(QStringLiteral("It's sent \\ thanks"));
    document.setFormRedirectURL(QStringLiteral("https://example.com/?a='b'&c=\\"));
    name->updateTextString(QStringLiteral("x"));
    field(QStringLiteral("textLabel"), 9, -99, QStringLiteral("Who's \\ '$you' “really” ?>"),
          QRectF(300, 300, 100, 20));
    field(QStringLiteral("text"), 9, -99, QString(), QRectF(300, 330, 100, 20));
    const QString page = savedPage();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(phpSyntaxErrors(page, pathInHome(QStringLiteral("contact.php"))), QString());
    // The settings block opens as full PHP, and no address adds a line to a header.
    EXPECT_TRUE(page.contains(QStringLiteral("<?php\n\n//FORMRESPONSEIPSTART==")));
    // The short opening tag works only where the server's PHP settings allow it; elsewhere the
    // code after it would be sent out as text.
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\n<\\?\n"))));
    // The line break is gone, so "Bcc:" stays as harmless text inside the From line. The backslash
    // is doubled for PHP's double quotes, where an apostrophe needs no escape.
    EXPECT_TRUE(page.contains(
        QStringLiteral("$mail_headers=\"From: o'neil\\\\@example.comBcc: x@example.com\\r\\n")));
}

namespace {

// What makes each text box of the page a form field, in list order.
QStringList formFields(const SKTDocument& page)
{
    // The required name field, for example, gives a line that starts with "text 3 -99 1".
    // Comparing two such lists also compares the number and the order of the boxes, but not their
    // texts or places.
    QStringList fields;
    for (const std::shared_ptr<SKTGraphic>& box : page.textAreas())
        fields << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(box->formType())
                      .arg(box->formTag())
                      .arg(box->formOptionTag())
                      .arg(box->formRequiredFlag())
                      .arg(box->markAsReplyToEmailFlag());
    return fields;
}

} // namespace

// The texts hold apostrophes and backslashes because an escape added on saving and not undone on
// opening would grow with each round. Three rounds, each opening the file that the last one saved,
// let such a change show.
TEST_F(AssembledFormTest, FieldsAndSettingsComeBackUnchangedThroughEverySaveAndOpen)
{
    field(QStringLiteral("textLabel"), 8, -22, QStringLiteral("1+2="), QRectF(300, 20, 60, 20));
    field(QStringLiteral("text"), 8, -22, QStringLiteral("3"), QRectF(300, 45, 60, 25));
    document.setFormSentResponse(QStringLiteral("It's done \\ see you"));
    document.setFormRequiredResponse(QStringLiteral("Fill in 'all' \\\\ fields"));
    document.setFormEmailVerificationMsg(QStringLiteral("That's no address\\"));
    document.setFormBotCheckerResponse(QStringLiteral("Wrong \\' answer"));
    document.setFormSubmitButtonValue(QStringLiteral("Send it's"));
    document.setFormRedirectURL(QStringLiteral("https://example.com/o'k\\"));
    document.setSiteFeedbackEmail(QStringLiteral("o'neil@example.com"));
    document.setSiteCCFeedbackEmail(QStringLiteral("back\\slash@example.com"));
    document.setFormEmailServer(QStringLiteral("smtp.example.com"));
    document.setFormEmailUsername(QStringLiteral("o'wner"));
    document.setFormEmailPassword(QStringLiteral("p'a\\ss"));
    document.setGrabIPFlag(1);
    document.setFormOrderLayoutOption(1);
    using Getter = QString (SKTDocument::*)() const;
    // Pointers to the getters let one loop compare all these settings; a new text setting joins
    // the check by being added here.
    const Getter settings[] = {
        &SKTDocument::formSentResponse,         &SKTDocument::formRequiredResponse,
        &SKTDocument::formEmailVerificationMsg, &SKTDocument::formBotCheckerResponse,
        &SKTDocument::formSubmitButtonValue,    &SKTDocument::formRedirectURL,
        &SKTDocument::siteFeedbackEmail,        &SKTDocument::siteCCFeedbackEmail,
        &SKTDocument::formEmailServer,          &SKTDocument::formEmailUsername,
        &SKTDocument::formEmailPassword,
    };
    ASSERT_TRUE(document.saveThisPage(location, 0));

    QString path = location;
    QStringList pages;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        // A new document in each round holds nothing but what the file gave it. The location has
        // to be set before refreshDocument, which loads from it.
        SKTDocument opened;
        opened.setFileLocation(path);
        ASSERT_TRUE(opened.refreshDocument());
        // The comparison is with the first document, not with the round before, so a slow drift
        // cannot pass as a match.
        for (const Getter get : settings)
            EXPECT_EQ((opened.*get)(), (document.*get)());
        EXPECT_EQ(opened.grabIPFlag(), 1);
        EXPECT_EQ(opened.formOrderLayoutOption(), 1);
        EXPECT_EQ(formFields(opened), formFields(document));
        EXPECT_TRUE(alerts.records().isEmpty());

        // Each round saves into a folder of its own, while the file name stays the same because
        // the page is read back as contact.php.
        path = pathInHome(QStringLiteral("documents/%1/contact.quarnel").arg(cycle));
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(opened.saveThisPage(path, 0));
        pages << pageTextIn(path, QStringLiteral("contact.php"));
        EXPECT_EQ(phpSyntaxErrors(pages.last(), pathInHome(QStringLiteral("cycle.php"))), QString());
    }
    // Once opened, a form page writes the same page at every save.
    EXPECT_EQ(pages.at(1), pages.at(0));
    // The ASSERT lines in the loop leave the test on failure, so three pages are in the list here.
    // Page 0 is already the work of an opened document; the page of the very first save is not
    // compared.
    EXPECT_EQ(pages.at(2), pages.at(0));
}

TEST_F(FormPageTest, ThePublishedResponsiveFormMailsWhatItsFieldRecordsRead)
{
    // Replaces the program that SetUp launched, before any box is made.
    launchAs(QStringLiteral("Tazmir Responsive Form Designer"));
    field(QStringLiteral("textLabel"), 3, -99, QStringLiteral("Name"), QRectF(20, 20, 200, 30));
    field(QStringLiteral("text"), 3, -99, QStringLiteral("x"), QRectF(20, 60, 300, 30))
        ->setFormRequiredFlag(1);
    field(QStringLiteral("textLabel"), 4, -99, QStringLiteral("Fruit"), QRectF(20, 100, 200, 30));
    field(QStringLiteral("checkbox"), 4, 1, QStringLiteral("Apple"), QRectF(20, 140, 15, 15));
    field(QStringLiteral("textLabel"), 4, 1, QStringLiteral("Apple"), QRectF(40, 140, 100, 20));
    field(QStringLiteral("submit"), 7, -99, QStringLiteral("Send it"), QRectF(20, 180, 120, 45));
    // The section is 900 by 300 and so takes in all the fields, the lowest of which ends at 225.
    add(PageObjects::section(
        QRectF(0, 0, 900, 300),
        {PageObjects::sectionColumn(QRectF(0, 0, 900, 300), 12, 12, 12, 12, QStringLiteral("FFFFFF"))}));
    // The document is saved first, and publishing follows from there; an empty page would make the
    // checks below pointless.
    ASSERT_FALSE(savedPage().isEmpty());
    const QString page = QString::fromUtf8(publishedPage(QStringLiteral("published/contact.php")));

    EXPECT_TRUE(page.contains(QStringLiteral(
        "<body>\n<form name=contact action=contact.php onsubmit=\"return validateForm();\" method=post "
        "accept-charset=\"UTF-8\">\n")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("<input type=\"hidden\" name=email value=\"email\"></form>\n</body>")));
    // Two class names need quotes, unlike the single one of the stored page. The number is matched
    // by a pattern, as it is not what this test is about.
    EXPECT_TRUE(page.contains(QRegularExpression(
        QStringLiteral("<input class=\"form-control text\\d+\" type=\"text\" name=form3 required>"))));
    EXPECT_TRUE(page.contains(QStringLiteral("name=\"form4[]\">")));
    EXPECT_EQ(occurrences(page, QStringLiteral("$form3 = formMailValue('form3');\n")), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("$mail_sent=mail('owner@example.com', $mail_subject, ")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Name</b><p>'.$form3.'<p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Fruit</b><p>'.$form4.'<p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("x=document.forms['contact']['form3'].value;")));
    // SetUp gave the button the value "Send". By now the text of the submit box has replaced it.
    EXPECT_EQ(document.formSubmitButtonValue(), QStringLiteral("Send it"));
    EXPECT_EQ(phpSyntaxErrors(page, pathInHome(QStringLiteral("responsive.php"))), QString());
}

// Fields placed outside every section keep their places on the published page and are mailed.
TEST_F(FormPageTest, AResponsiveFormWithoutSectionsPublishesItsFields)
{
    // The same kind of boxes as in the test before, but no section is added, so they have no
    // column to be placed in.
    launchAs(QStringLiteral("Tazmir Responsive Form Designer"));
    field(QStringLiteral("textLabel"), 3, -99, QStringLiteral("Name"), QRectF(20, 20, 200, 30));
    field(QStringLiteral("text"), 3, -99, QStringLiteral("x"), QRectF(20, 60, 300, 30));
    field(QStringLiteral("submit"), 7, -99, QStringLiteral("Send it"), QRectF(20, 180, 120, 45));
    ASSERT_FALSE(savedPage().isEmpty());
    const QString page = QString::fromUtf8(publishedPage(QStringLiteral("published/contact.php")));

    EXPECT_TRUE(page.contains(QRegularExpression(
        QStringLiteral("<input class=\"form-control text\\d+\" type=\"text\" name=form3"))))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Name")));
    EXPECT_TRUE(page.contains(QStringLiteral("$form3 = formMailValue('form3');\n")));
    // "(null)" is what a missing string tends to leave behind when it is formatted into text.
    EXPECT_FALSE(page.contains(QStringLiteral("(null)")));
    EXPECT_EQ(phpSyntaxErrors(page, pathInHome(QStringLiteral("outside.php"))), QString());
}
