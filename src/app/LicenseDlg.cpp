/*
 * Shows the third-party licence notices in a read-only text window of fixed size. The constructor
 * does the whole set-up in one pass: SetupForm creates the layout and the editor, then the
 * constructor styles the editor and fills it with the text that NoticeText joins from a translated
 * heading, the Qt version and the fixed notices. That order matters, because the styling and
 * filling steps use the editor pointer that SetupForm stores. Nothing here shows the dialog; that
 * is left to its owner.
 */
#include "app/LicenseDlg.h"

#include "common/AppFont.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Translated, so that the catalogue can mend its English.
const char kHeading[]
    = QT_TRANSLATE_NOOP("LicenseDlg",
                        "THE FOLLOWING SETS FORTH ATTRIBUTION NOTICES FOR THIRD PARTY SOFTWARE "
                        "THAT MAYE CONTAINED IN THIS APPLICATION.");

// Qt's own description of itself and its licensing, then the licence that
// the OpenSSL release the program is built with (3.x) is distributed under.
const char kNotices[]
    = "Qt is a C++ toolkit for cross-platform application development.\n"
      "\n"
      "Qt provides single-source portability across all major desktop operating systems. It is also "
      "available for embedded Linux and other embedded and mobile operating systems.\n"
      "\n"
      "Qt is available under multiple licensing options designed to accommodate the needs of our various "
      "users.\n"
      "\n"
      "Qt licensed under our commercial license agreement is appropriate for development of "
      "proprietary/commercial software where you do not want to share any source code with third parties or "
      "otherwise cannot comply with the terms of GNU (L)GPL.\n"
      "\n"
      "Qt licensed under GNU (L)GPL is appropriate for the development of Qt applications provided you can "
      "comply with the terms and conditions of the respective licenses.\n"
      "\n"
      "Please see qt.io/licensing for an overview of Qt licensing.\n"
      "\n"
      "Copyright (C) 2022 The Qt Company Ltd and other contributors.\n"
      "\n"
      "Qt and the Qt logo are trademarks of The Qt Company Ltd.\n"
      "\n"
      "Qt is The Qt Company Ltd product developed as an open source project. See qt.io for more "
      "information.\n"
      "\n"
      "2. OpenSSL\n"
      "\n"
      "                                 Apache License\n"
      "                           Version 2.0, January 2004\n"
      "                        http://www.apache.org/licenses/\n"
      "\n"
      "   TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION\n"
      "\n"
      "   1. Definitions.\n"
      "\n"
      "      \"License\" shall mean the terms and conditions for use, reproduction,\n"
      "      and distribution as defined by Sections 1 through 9 of this document.\n"
      "\n"
      "      \"Licensor\" shall mean the copyright owner or entity authorized by\n"
      "      the copyright owner that is granting the License.\n"
      "\n"
      "      \"Legal Entity\" shall mean the union of the acting entity and all\n"
      "      other entities that control, are controlled by, or are under common\n"
      "      control with that entity. For the purposes of this definition,\n"
      "      \"control\" means (i) the power, direct or indirect, to cause the\n"
      "      direction or management of such entity, whether by contract or\n"
      "      otherwise, or (ii) ownership of fifty percent (50%) or more of the\n"
      "      outstanding shares, or (iii) beneficial ownership of such entity.\n"
      "\n"
      "      \"You\" (or \"Your\") shall mean an individual or Legal Entity\n"
      "      exercising permissions granted by this License.\n"
      "\n"
      "      \"Source\" form shall mean the preferred form for making modifications,\n"
      "      including but not limited to software source code, documentation\n"
      "      source, and configuration files.\n"
      "\n"
      "      \"Object\" form shall mean any form resulting from mechanical\n"
      "      transformation or translation of a Source form, including but\n"
      "      not limited to compiled object code, generated documentation,\n"
      "      and conversions to other media types.\n"
      "\n"
      "      \"Work\" shall mean the work of authorship, whether in Source or\n"
      "      Object form, made available under the License, as indicated by a\n"
      "      copyright notice that is included in or attached to the work\n"
      "      (an example is provided in the Appendix below).\n"
      "\n"
      "      \"Derivative Works\" shall mean any work, whether in Source or Object\n"
      "      form, that is based on (or derived from) the Work and for which the\n"
      "      editorial revisions, annotations, elaborations, or other modifications\n"
      "      represent, as a whole, an original work of authorship. For the purposes\n"
      "      of this License, Derivative Works shall not include works that remain\n"
      "      separable from, or merely link (or bind by name) to the interfaces of,\n"
      "      the Work and Derivative Works thereof.\n"
      "\n"
      "      \"Contribution\" shall mean any work of authorship, including\n"
      "      the original version of the Work and any modifications or additions\n"
      "      to that Work or Derivative Works thereof, that is intentionally\n"
      "      submitted to Licensor for inclusion in the Work by the copyright owner\n"
      "      or by an individual or Legal Entity authorized to submit on behalf of\n"
      "      the copyright owner. For the purposes of this definition, \"submitted\"\n"
      "      means any form of electronic, verbal, or written communication sent\n"
      "      to the Licensor or its representatives, including but not limited to\n"
      "      communication on electronic mailing lists, source code control systems,\n"
      "      and issue tracking systems that are managed by, or on behalf of, the\n"
      "      Licensor for the purpose of discussing and improving the Work, but\n"
      "      excluding communication that is conspicuously marked or otherwise\n"
      "      designated in writing by the copyright owner as \"Not a Contribution.\"\n"
      "\n"
      "      \"Contributor\" shall mean Licensor and any individual or Legal Entity\n"
      "      on behalf of whom a Contribution has been received by Licensor and\n"
      "      subsequently incorporated within the Work.\n"
      "\n"
      "   2. Grant of Copyright License. Subject to the terms and conditions of\n"
      "      this License, each Contributor hereby grants to You a perpetual,\n"
      "      worldwide, non-exclusive, no-charge, royalty-free, irrevocable\n"
      "      copyright license to reproduce, prepare Derivative Works of,\n"
      "      publicly display, publicly perform, sublicense, and distribute the\n"
      "      Work and such Derivative Works in Source or Object form.\n"
      "\n"
      "   3. Grant of Patent License. Subject to the terms and conditions of\n"
      "      this License, each Contributor hereby grants to You a perpetual,\n"
      "      worldwide, non-exclusive, no-charge, royalty-free, irrevocable\n"
      "      (except as stated in this section) patent license to make, have made,\n"
      "      use, offer to sell, sell, import, and otherwise transfer the Work,\n"
      "      where such license applies only to those patent claims licensable\n"
      "      by such Contributor that are necessarily infringed by their\n"
      "      Contribution(s) alone or by combination of their Contribution(s)\n"
      "      with the Work to which such Contribution(s) was submitted. If You\n"
      "      institute patent litigation against any entity (including a\n"
      "      cross-claim or counterclaim in a lawsuit) alleging that the Work\n"
      "      or a Contribution incorporated within the Work constitutes direct\n"
      "      or contributory patent infringement, then any patent licenses\n"
      "      granted to You under this License for that Work shall terminate\n"
      "      as of the date such litigation is filed.\n"
      "\n"
      "   4. Redistribution. You may reproduce and distribute copies of the\n"
      "      Work or Derivative Works thereof in any medium, with or without\n"
      "      modifications, and in Source or Object form, provided that You\n"
      "      meet the following conditions:\n"
      "\n"
      "      (a) You must give any other recipients of the Work or\n"
      "          Derivative Works a copy of this License; and\n"
      "\n"
      "      (b) You must cause any modified files to carry prominent notices\n"
      "          stating that You changed the files; and\n"
      "\n"
      "      (c) You must retain, in the Source form of any Derivative Works\n"
      "          that You distribute, all copyright, patent, trademark, and\n"
      "          attribution notices from the Source form of the Work,\n"
      "          excluding those notices that do not pertain to any part of\n"
      "          the Derivative Works; and\n"
      "\n"
      "      (d) If the Work includes a \"NOTICE\" text file as part of its\n"
      "          distribution, then any Derivative Works that You distribute must\n"
      "          include a readable copy of the attribution notices contained\n"
      "          within such NOTICE file, excluding those notices that do not\n"
      "          pertain to any part of the Derivative Works, in at least one\n"
      "          of the following places: within a NOTICE text file distributed\n"
      "          as part of the Derivative Works; within the Source form or\n"
      "          documentation, if provided along with the Derivative Works; or,\n"
      "          within a display generated by the Derivative Works, if and\n"
      "          wherever such third-party notices normally appear. The contents\n"
      "          of the NOTICE file are for informational purposes only and\n"
      "          do not modify the License. You may add Your own attribution\n"
      "          notices within Derivative Works that You distribute, alongside\n"
      "          or as an addendum to the NOTICE text from the Work, provided\n"
      "          that such additional attribution notices cannot be construed\n"
      "          as modifying the License.\n"
      "\n"
      "      You may add Your own copyright statement to Your modifications and\n"
      "      may provide additional or different license terms and conditions\n"
      "      for use, reproduction, or distribution of Your modifications, or\n"
      "      for any such Derivative Works as a whole, provided Your use,\n"
      "      reproduction, and distribution of the Work otherwise complies with\n"
      "      the conditions stated in this License.\n"
      "\n"
      "   5. Submission of Contributions. Unless You explicitly state otherwise,\n"
      "      any Contribution intentionally submitted for inclusion in the Work\n"
      "      by You to the Licensor shall be under the terms and conditions of\n"
      "      this License, without any additional terms or conditions.\n"
      "      Notwithstanding the above, nothing herein shall supersede or modify\n"
      "      the terms of any separate license agreement you may have executed\n"
      "      with Licensor regarding such Contributions.\n"
      "\n"
      "   6. Trademarks. This License does not grant permission to use the trade\n"
      "      names, trademarks, service marks, or product names of the Licensor,\n"
      "      except as required for reasonable and customary use in describing the\n"
      "      origin of the Work and reproducing the content of the NOTICE file.\n"
      "\n"
      "   7. Disclaimer of Warranty. Unless required by applicable law or\n"
      "      agreed to in writing, Licensor provides the Work (and each\n"
      "      Contributor provides its Contributions) on an \"AS IS\" BASIS,\n"
      "      WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or\n"
      "      implied, including, without limitation, any warranties or conditions\n"
      "      of TITLE, NON-INFRINGEMENT, MERCHANTABILITY, or FITNESS FOR A\n"
      "      PARTICULAR PURPOSE. You are solely responsible for determining the\n"
      "      appropriateness of using or redistributing the Work and assume any\n"
      "      risks associated with Your exercise of permissions under this License.\n"
      "\n"
      "   8. Limitation of Liability. In no event and under no legal theory,\n"
      "      whether in tort (including negligence), contract, or otherwise,\n"
      "      unless required by applicable law (such as deliberate and grossly\n"
      "      negligent acts) or agreed to in writing, shall any Contributor be\n"
      "      liable to You for damages, including any direct, indirect, special,\n"
      "      incidental, or consequential damages of any character arising as a\n"
      "      result of this License or out of the use or inability to use the\n"
      "      Work (including but not limited to damages for loss of goodwill,\n"
      "      work stoppage, computer failure or malfunction, or any and all\n"
      "      other commercial damages or losses), even if such Contributor\n"
      "      has been advised of the possibility of such damages.\n"
      "\n"
      "   9. Accepting Warranty or Additional Liability. While redistributing\n"
      "      the Work or Derivative Works thereof, You may choose to offer,\n"
      "      and charge a fee for, acceptance of support, warranty, indemnity,\n"
      "      or other liability obligations and/or rights consistent with this\n"
      "      License. However, in accepting such obligations, You may act only\n"
      "      on Your own behalf and on Your sole responsibility, not on behalf\n"
      "      of any other Contributor, and only if You agree to indemnify,\n"
      "      defend, and hold each Contributor harmless for any liability\n"
      "      incurred by, or claims asserted against, such Contributor by reason\n"
      "      of your accepting any such warranty or additional liability.\n"
      "\n"
      "   END OF TERMS AND CONDITIONS\n"
      "\n"
      "   APPENDIX: How to apply the Apache License to your work.\n"
      "\n"
      "      To apply the Apache License to your work, attach the following\n"
      "      boilerplate notice, with the fields enclosed by brackets \"[]\"\n"
      "      replaced with your own identifying information. (Don't include\n"
      "      the brackets!)  The text should be enclosed in the appropriate\n"
      "      comment syntax for the file format. We also recommend that a\n"
      "      file or class name and description of purpose be included on the\n"
      "      same \"printed page\" as the copyright notice for easier\n"
      "      identification within third-party archives.\n"
      "\n"
      "   Copyright [yyyy] [name of copyright owner]\n"
      "\n"
      "   Licensed under the Apache License, Version 2.0 (the \"License\");\n"
      "   you may not use this file except in compliance with the License.\n"
      "   You may obtain a copy of the License at\n"
      "\n"
      "       http://www.apache.org/licenses/LICENSE-2.0\n"
      "\n"
      "   Unless required by applicable law or agreed to in writing, software\n"
      "   distributed under the License is distributed on an \"AS IS\" BASIS,\n"
      "   WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.\n"
      "   See the License for the specific language governing permissions and\n"
      "   limitations under the License.\n";

} // namespace

LicenseDlg::LicenseDlg(QWidget* parent) : QDialog(parent)
{
    // Has to come first: it creates licenseEdit_, which the lines below dereference.
    SetupForm();
    // The document belongs to the editor and must not be deleted here. setPlainText below replaces
    // its content, not the document itself, so the font set on it stays in force for the notices.
    QTextDocument* document = licenseEdit_->document();
    // Plain text carries no font of its own, so the document's default font applies to the heading
    // and the notices alike.
    document->setDefaultFont(AppFont(document).SetPointSize(10, true).SetBold(true).ToFont());
    // This is a local copy of the editor's palette. Starting from the current one and changing a
    // single role keeps the other colours, such as the background, as they were.
    QPalette palette = licenseEdit_->palette();
    // Text is the role the editor draws its characters with. QPalette::All sets it for the active,
    // inactive and disabled groups together, so the grey doesn't change when the window loses the
    // focus.
    palette.setColor(QPalette::All, QPalette::Text, QColor(152, 158, 154));
    // The colour takes effect only here; until then the change is in the local copy alone.
    licenseEdit_->setPalette(palette);
    // The plain-text setter keeps the line breaks and the leading spaces that centre and indent
    // the licence, and shows characters such as < or & as they stand. An HTML setter would run the
    // lines together and fold the spaces.
    licenseEdit_->setPlainText(NoticeText());
    // Start is position 0, the first character of the heading. The cursor is placed after the text
    // is set, since setting the text replaces the content that the cursor stands in.
    licenseEdit_->moveCursor(QTextCursor::Start);
    // Scrolls only when the cursor is out of view. With the cursor at position 0 this makes the
    // dialog open at the heading and not somewhere down in the licence.
    licenseEdit_->ensureCursorVisible();
    // Works from the flags the dialog already has, so its window type is kept: the mask clears the
    // context help bit alone, then the close button bit is added. Changing window flags hides a
    // widget that is already visible, so this belongs here, before the dialog is first shown.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Open Source License"));
    // Esc ends a dialog without closing it; closing is what releases it
    // (it is deleted on close) and lets its owner open a new one.
    connect(this, &QDialog::finished, this, &QWidget::close);
}

// Nothing needs freeing by hand: the layout and the editor were created with the dialog as parent,
// so Qt deletes them along with it.
LicenseDlg::~LicenseDlg() = default;

// Joins the text in display order: heading, blank line, a rule of 52 equals signs, blank line, the
// numbered Qt title, then the notices. Only the heading goes through the translator; its marker
// names the context "LicenseDlg", which has to match the one tr() uses in this class, or the
// translation isn't found and the English is shown. The title's "1." is written here while the
// "2." for OpenSSL sits inside kNotices, so a new section means keeping both in step. The arg()
// call binds to the short title alone, so the percent sign in the licence's "(50%)" is never
// searched for place markers.
QString LicenseDlg::NoticeText()
{
    // The Qt version is the one the program is built with, stored with the
    // text rather than asked for at run time.
    return tr(kHeading) + QStringLiteral("\n\n") + QString(52, QLatin1Char('=')) + QStringLiteral("\n\n")
        + QStringLiteral("1. Qt %1\n\n").arg(QStringLiteral(QT_VERSION_STR)) + QString::fromUtf8(kNotices);
}

// Builds the widgets and stores them in the members. It is meant to run once per dialog: a second
// call would make another editor and overwrite licenseEdit_, while Qt refuses a second layout on a
// widget that already has one.
void LicenseDlg::SetupForm()
{
    // A name given earlier is kept. On the call from the constructor none has been set, so the
    // dialog gets this one, which findChild and style sheet selectors can then use.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("LicenseDlg"));
    // The same size is given three times, here and in the two limits below, and a change has to be
    // made in all of them. With 600 as the width here alone, the maximum of 500 would bring the
    // window back to 500.
    resize(500, 550);
    setMinimumSize(500, 550);
    // With the maximum equal to the minimum the user can't resize the window, and the layout can't
    // stretch it to suit its content. Longer notices therefore mean more scrolling, not a taller
    // dialog.
    setMaximumSize(500, 550);
    // A size policy is read by a layout that holds the widget. For a dialog in a window of its
    // own, the two limits above are what fix the size.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Passing the dialog as parent also installs this as its layout, so no setLayout call is
    // needed, and gives the dialog ownership of it.
    verticalLayout_ = new QVBoxLayout(this);
    // The object name has no trailing underscore, unlike the member, while the editor's name below
    // has one. A lookup by name must use the exact string.
    verticalLayout_->setObjectName(QStringLiteral("verticalLayout"));
    // Spacing is the gap between neighbouring items. With the editor as the only item it has no
    // visible effect yet; it would count once a second widget is added.
    verticalLayout_->setSpacing(0);
    // Without this the style's default margins would leave a border around the editor. At zero the
    // editor covers the full 500 by 550 area inside the window frame.
    verticalLayout_->setContentsMargins(0, 0, 0, 0);
    // The dialog owns the editor through the parent argument; licenseEdit_ is a plain pointer that
    // the constructor uses once this method has returned.
    licenseEdit_ = new QPlainTextEdit(this);
    licenseEdit_->setObjectName(QStringLiteral("licenseEdit_"));
    // Removes the line a style would otherwise draw around the text, so that with the zero margins
    // the text area reaches right up to the window's edge.
    licenseEdit_->setFrameShape(QFrame::NoFrame);
    // Shape and shadow are separate parts of the frame style, and each setter leaves the other
    // part alone, so the order of these two calls doesn't matter. While the shape is NoFrame, the
    // shadow isn't seen.
    licenseEdit_->setFrameShadow(QFrame::Plain);
    // Stops typing and pasting by the user, who can still select and copy the text. Calls from
    // code are not held back, which is why the constructor can fill the editor and move its cursor
    // after this.
    licenseEdit_->setReadOnly(true);
    // As the only item, the editor takes all the space the layout has. Text that doesn't fit is
    // reached through the editor's own scroll bar, so no separate scroll area is needed around it.
    verticalLayout_->addWidget(licenseEdit_);
}
