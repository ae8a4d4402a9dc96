// The language group on a page of its own, with a stand-in for the window's
// language switch that gives the list its item captions from the text table
// (its design captions first) and sets the saved-data message, as the real
// switch does.
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/notifications.h"
#include "languages/language_choice.h"
#include "languages/text_rows.h"
#include "manual_clock.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"
#include "platform/popup_notifier.h"
#include "window_fixture.h"

namespace {


// The saved-data messages of the first three languages.
const char* const kMessages[] = {"Datos Salvados correctamente", "Data Saved correctly",
                                 "Les données sauvegardées correctement"};

// Members are built in the order they are declared, and that order matters: the notifications take
// the window and the clock, and the group takes GLO, the notifications and two lambdas that reach
// message and switchLanguage through this, so all of them come first.
class LanguageGroup : public ::testing::Test {
 protected:
  ScopedWorkingDirectory dir;
  // The notifications time the saved-data message by this clock, so time moves only when a test
  // calls advance, as with the 3000 ms that empty the message.
  ManualClock clock;
  QWidget window;
  QWidget* page = new QWidget(&window);
  Notifications notifications{&window, &clock};
  // The group writes GLO_Idioma_Activo here on a save, and switchLanguage reads it back to choose
  // captions and message.
  ConfigurationValues GLO;
  // What the group is handed as the saved-data message; it stays empty until a switch to language
  // 1, 2 or 3.
  QString message;
  int switches = 0;
  LanguageChoice group{page, LanguageChoiceLinks{GLO, notifications, [this] { switchLanguage(); },
                                                 [this] { return message; }}};
  HandlerRegistry registry;

  void SetUp() override {
    window.resize(1280, 800);
    page->setGeometry(4, 4, 1272, 728);
    // DesignOfTheGroup reads the Spanish names this puts on the items.
    captionItems(0);
    group.registerHandlers(registry);
    notifications.registerHandlers(registry);
    // The saved-data message goes to the group's own label, which the tests read and which the
    // clock clears.
    notifications.setSavedLabels({group.LBL_Idioma_Guardado});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  void switchLanguage() {
    ++switches;
    const int language = GLO.GLO_Idioma_Activo;
    // An index outside 1..kLanguageCount leaves captions and message as they were, yet it still
    // counts as a switch.
    if (language < 1 || language > kLanguageCount) return;
    captionItems(language);
    // Only three messages are listed, so for languages 4..9 the message keeps its last value;
    // language 3, for instance, takes kMessages[2], the French one.
    if (language <= 3) message = QString::fromUtf8(kMessages[language - 1]);
  }

  // The items' captions in `language`; 0: the design captions, which the
  // window gives them before any switch.
  void captionItems(int language) {
    for (const TextRow& row : configurationPageTexts()) {
      if (row.kind != TextKind::Item) continue;
      // Language n takes texts[n - 1], so 3 takes texts[2]; language 0 takes the design caption
      // where the row has one and the first language's text where not.
      const char* text = language > 0 ? row.texts[language - 1] : row.design ? row.design : row.texts[0];
      group.LST_Configuracion_Idioma->item(row.item)->setText(QString::fromUtf8(text));
    }
  }

  QStringList items() const {
    QStringList captions;
    for (int i = 0; i < group.LST_Configuracion_Idioma->count(); ++i)
      captions << group.LST_Configuracion_Idioma->item(i)->text();
    return captions;
  }
  // Clicks the centre of the item's visual rectangle on the viewport, so the list's own mouse
  // handling selects it; with Ctrl held, the tests use it to clear the selection.
  void clickItem(int row, Qt::KeyboardModifiers modifiers = {}) {
    QListWidget* list = group.LST_Configuracion_Idioma;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
  }
  void save() { QTest::mouseClick(group.BTN_Configuracion_Idioma, Qt::LeftButton); }
  QByteArray file() const { return dir.readFile(kConfigFileName); }
  QString popupText() const { return notifications.Notificador_General->textLabel()->text(); }
};

TEST_F(LanguageGroup, DesignOfTheGroup) {
  EXPECT_EQ(group.GRP_Configuracion_OtrosDatos->geometry(), QRect(15, 384, 1242, 161));
  QListWidget* list = group.LST_Configuracion_Idioma;
  EXPECT_EQ(list->geometry(), QRect(24, 16, 1192, 40));
  EXPECT_EQ(list->flow(), QListView::LeftToRight);
  EXPECT_EQ(list->viewMode(), QListView::ListMode);
  EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(items(), (QStringList{"Español", "Inglés", "Francés", "Alemán", "Italiano", "Portugués", "Ruso",
                                  "Chino", "Árabe"}));
  for (int i = 0; i < list->count(); ++i) {
    EXPECT_FALSE(list->item(i)->icon().isNull()) << i;
    EXPECT_FALSE(list->item(i)->flags() & Qt::ItemIsEditable) << i;
  }
  EXPECT_TRUE(list->selectedItems().isEmpty());
  // The nine items stand in one row inside the strip.
  const QRect last = list->visualItemRect(list->item(8));
  EXPECT_EQ(last.top(), list->visualItemRect(list->item(0)).top());
  EXPECT_LE(last.right(), list->viewport()->width());
  EXPECT_EQ(group.LBL_Configuracion_Idioma->text(), QStringLiteral("Español"));
  EXPECT_EQ(group.LBL_Configuracion_Idioma->pos(), QPoint(24, 64));
  EXPECT_EQ(group.LBL_Configuracion_Idioma->font().pixelSize(), 19);
  EXPECT_TRUE(group.LBL_Configuracion_Idioma->font().bold());
  EXPECT_EQ(textColour(*group.LBL_Configuracion_Idioma), QColor(0x80, 0x00, 0x00));  // maroon
  EXPECT_EQ(group.BTN_Configuracion_Idioma->geometry(), QRect(1160, 64, 64, 64));
  EXPECT_EQ(group.LBL_Idioma_Guardado->geometry(), QRect(736, 118, 338, 15));
  // Zero with no item highlighted; a save with it at 0 activates the first item, while the -1 of a
  // cleared selection stops a save.
  EXPECT_EQ(group.GLO_Idioma_Seleccionado, 0);
}

TEST_F(LanguageGroup, WithEnglishActiveASaveAtOnceActivatesSpanish) {
  GLO.GLO_Idioma_Activo = 2;
  switchLanguage();  // as the start does
  EXPECT_EQ(items(), (QStringList{"Spanish", "English", "French", "German", "Italian", "Portuguese", "Russian",
                                  "Chinese", "Arabic"}));
  EXPECT_TRUE(group.LST_Configuracion_Idioma->selectedItems().isEmpty());
  EXPECT_EQ(group.LBL_Configuracion_Idioma->text(), QStringLiteral("Español"));

  // Nothing was clicked, but the selected index is still 0, so the save takes the first item and
  // activates language 0 + 1 = 1.
  save();
  EXPECT_EQ(GLO.GLO_Idioma_Activo, 1);
  EXPECT_EQ(items().first(), QStringLiteral("Español"));
  EXPECT_EQ(group.LBL_Configuracion_Idioma->text(), QStringLiteral("Español"));
  // The whole file is compared, so the save writes only the language section.
  EXPECT_EQ(file(), QByteArray("[Idioma]\nGLO_Idioma_Activo=1\n"));
  EXPECT_EQ(group.LBL_Idioma_Guardado->text(), QStringLiteral("Datos Salvados correctamente"));
  // Three seconds on the manual clock take the saved-data message away again.
  clock.advance(3000);
  EXPECT_TRUE(group.LBL_Idioma_Guardado->text().isEmpty());
}

TEST_F(LanguageGroup, TheThirdItemSavedGivesFrench) {
  GLO.GLO_Idioma_Activo = 2;
  switchLanguage();
  clickItem(2);
  EXPECT_EQ(group.GLO_Idioma_Seleccionado, 2);
  // Picking alone changes nothing but the highlight.
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(group.LBL_Configuracion_Idioma->text(), QStringLiteral("Español"));
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));

  save();
  EXPECT_EQ(GLO.GLO_Idioma_Activo, 3);
  // The label reads the item as the switch has just written it.
  EXPECT_EQ(group.LBL_Configuracion_Idioma->text(), QStringLiteral("Français"));
  EXPECT_EQ(file(), QByteArray("[Idioma]\nGLO_Idioma_Activo=3\n"));
  EXPECT_EQ(group.LBL_Idioma_Guardado->text(), QStringLiteral("Les données sauvegardées correctement"));
  // The flags, the order and the highlight stay.
  EXPECT_EQ(group.LST_Configuracion_Idioma->selectedItems(),
            QList<QListWidgetItem*>{group.LST_Configuracion_Idioma->item(2)});
  EXPECT_FALSE(group.LST_Configuracion_Idioma->item(2)->icon().isNull());
}

TEST_F(LanguageGroup, ThePresentItemCountsWhateverTheOrderOfTheEvents) {
  clickItem(4);
  clickItem(7);
  EXPECT_EQ(group.GLO_Idioma_Seleccionado, 7);
  clickItem(7, Qt::ControlModifier);  // the examiner clears the selection
  EXPECT_EQ(group.GLO_Idioma_Seleccionado, -1);
}

TEST_F(LanguageGroup, WithNoItemSelectedNothingIsActivatedOrWritten) {
  GLO.GLO_Idioma_Activo = 2;
  clickItem(5);
  clickItem(5, Qt::ControlModifier);
  // The selection was cleared, so the index is -1 and the save only tells the examiner so in a
  // popup.
  save();
  EXPECT_EQ(GLO.GLO_Idioma_Activo, 2);
  EXPECT_EQ(switches, 0);
  EXPECT_EQ(group.LBL_Configuracion_Idioma->text(), QStringLiteral("Español"));
  EXPECT_FALSE(QFile::exists(dir.filePath(kConfigFileName)));
  EXPECT_TRUE(notifications.Notificador_General->isVisible());
  EXPECT_EQ(popupText(), QStringLiteral("No hay ningún idioma seleccionado en la lista: no se ha activado ni "
                                        "guardado nada"));
}

TEST_F(LanguageGroup, AFailedWriteSaysTheLanguageIsActiveButNotSaved) {
  // A directory where the configuration file should go makes writing it fail.
  ASSERT_TRUE(QDir(dir.path()).mkdir(kConfigFileName));
  clickItem(2);
  save();
  // The failed write does not undo the activation: item 2 is active as language 3 and the captions
  // are French.
  EXPECT_EQ(GLO.GLO_Idioma_Activo, 3);
  EXPECT_EQ(group.LBL_Configuracion_Idioma->text(), QStringLiteral("Français"));
  EXPECT_TRUE(group.LBL_Idioma_Guardado->text().isEmpty());
  EXPECT_TRUE(notifications.Notificador_General->isVisible());
  EXPECT_EQ(popupText(),
            QStringLiteral("El idioma está activo, pero no se ha podido guardar en Miravanta_Vision.INI "
                           "(en su lugar hay una carpeta)"));
  EXPECT_TRUE(QFileInfo(dir.filePath(kConfigFileName)).isDir());
}

// The same on the real window, with its own language switch.
class LanguageOnTheWindow : public WindowFixture {
 protected:
  LanguageChoice& group() const { return window->languageChoice(); }

  void startIn(int language) { start(savedLanguageFile(language)); }
  QStringList items() const {
    QStringList captions;
    for (int i = 0; i < group().LST_Configuracion_Idioma->count(); ++i)
      captions << group().LST_Configuracion_Idioma->item(i)->text();
    return captions;
  }
};

TEST_F(LanguageOnTheWindow, EnglishAtStartThenTheThirdItemSaved) {
  startIn(2);
  EXPECT_EQ(items(), (QStringList{"Spanish", "English", "French", "German", "Italian", "Portuguese", "Russian",
                                  "Chinese", "Arabic"}));
  EXPECT_TRUE(group().LST_Configuracion_Idioma->selectedItems().isEmpty());
  EXPECT_EQ(group().LBL_Configuracion_Idioma->text(), QStringLiteral("Español"));

  // The item is selected through the list's model, not by a click, and the save runs by its
  // handler's name; the test expects the save to act on item 2 all the same.
  group().LST_Configuracion_Idioma->item(2)->setSelected(true);
  window->handlers().run("BTN_Configuracion_IdiomaClick");
  EXPECT_EQ(window->GLO.GLO_Idioma_Activo, 3);
  EXPECT_EQ(group().LBL_Configuracion_Idioma->text(), QStringLiteral("Français"));
  EXPECT_EQ(items()[2], QStringLiteral("Français"));
  // Checked with contains, so whatever else the window writes to the file does not matter.
  EXPECT_TRUE(dir.readFile(kConfigFileName).contains("[Idioma]\nGLO_Idioma_Activo=3"));
  EXPECT_EQ(group().LBL_Idioma_Guardado->text(), QStringLiteral("Les données sauvegardées correctement"));
  // Every text of the page follows, the default family's mark stays.
  EXPECT_EQ(window->findChild<QLabel*>("LBL_Configuracion_OtrosDatos")->text(), QStringLiteral("Autres Données"));
  EXPECT_EQ(window->findChild<Label*>("LBL_Optotipos_Wecker1")->color(), QColor(Qt::yellow));
}

TEST_F(LanguageOnTheWindow, TheOtherSavesShowTheActiveLanguagesMessage) {
  startIn(2);
  // A save on another page shows the message of the language active since the start, English here.
  window->handlers().run("BTN_Configuracion_Optotipos_GrabaClick");
  EXPECT_EQ(window->findChild<QLabel*>("LBL_Optotipo_Guardado")->text(), QStringLiteral("Data Saved correctly"));
}

}  // namespace
