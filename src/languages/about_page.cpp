/*
 * Builds the about page: a titled group holding an emblem picture, a page control with one sheet
 * per interface language, and a badge picture at its lower left. Each sheet carries a transparent
 * text browser. The browser's rich text comes from aboutProfile the first time its sheet shows, or
 * at once if the sheet is already visible when built.
 */
#include "languages/about_page.h"

#include <QTextBrowser>

#include "languages/about_pictures.h"
#include "languages/about_profiles.h"
#include "platform/controls.h"
#include "platform/page_control.h"
#include "platform/shown_hook.h"

namespace {

// One memo's name breaks the pattern of the others.
QString profileName(int language) {
  // Every other index is padded to two digits, so 1 gives RTF_Curriculum_Idioma_01 and 9 gives
  // RTF_Curriculum_Idioma_09, while 2 keeps the bare form.
  if (language == 2) return QStringLiteral("RTF_Curriculum_Idioma_2");
  return QStringLiteral("RTF_Curriculum_Idioma_%1").arg(language, 2, 10, QLatin1Char('0'));
}

QTextBrowser* profileView(QWidget* page, int language) {
  auto* view = new QTextBrowser(page);
  view->setObjectName(profileName(language));
  view->setGeometry(page->rect());
  view->setFrameShape(QFrame::NoFrame);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With link opening off, clicking the profile's contact link does not replace the shown text.
  view->setOpenLinks(false);
  // No background of its own: the page shows through.
  QPalette palette = view->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  view->setPalette(palette);
  // Read when its page first shows: most runs never open eight of them.
  const auto read = [view, language] {
    // The empty-document check makes later showings of the same sheet keep the text already set
    // instead of parsing it again.
    if (view->document()->isEmpty()) view->setHtml(QString::fromUtf8(aboutProfile(language)));
  };
  // Covers a sheet that is already visible when its browser is made; onShownInParent handles the
  // showings after that.
  if (page->isVisibleTo(page->parentWidget())) read();
  onShownInParent(page, read);
  return view;
}

}  // namespace

AboutPage::AboutPage(QWidget* page, FocusHold& hold) {
  GRP_Ayuda = makeControl<GroupBox>(page, "GRP_Ayuda", 15, 15, 1242, 625);
  QWidget* inner = GRP_Ayuda->client();
  const QPoint origin = inner->pos();
  LBL_Autor = makeGroupTitle(GRP_Ayuda, QStringLiteral("LBL_Autor"), origin.x() + 24, 123, 25, Qt::black);
  LBL_Autor->setTextShadow(QColor(0x80, 0x80, 0xFF), QPoint(1, 1));

  IMG_Autor = makeControl<Picture>(inner, "IMG_Autor", 40, 16, 154, 209);
  IMG_Autor->setPainter(aboutpictures::paintAboutEmblem);
  Notebook_Autor = new PageControl(inner, hold, 0);
  Notebook_Autor->setObjectName(QStringLiteral("Notebook_Autor"));
  setBounds(Notebook_Autor, 200, 16, 968, 586);
  // Languages run from 1 to kLanguageCount while profiles is zero-based, hence language - 1 when
  // storing each browser.
  for (int language = 1; language <= kLanguageCount; ++language) {
    QWidget* sheet =
        Notebook_Autor->addPage(QStringLiteral("Notebook_Autor_Idioma_%1").arg(language, 2, 10, QLatin1Char('0')));
    profiles[language - 1] = profileView(sheet, language);
  }
  auto* badge = makeControl<Picture>(inner, "IMG_Autor_Insignia", 0, 540, 64, 64);
  badge->setPainter(aboutpictures::paintAboutBadge);
}
