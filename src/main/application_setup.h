#pragma once
class QApplication;

// Fonts and application-wide settings that the window relies on; shared by the
// program and the tests so both draw with the same fonts.
void prepareApplication(QApplication& app);
