#pragma once

#include <QString>

#include <functional>

class PageContent;
class PageSettings;
class PageSettingsPanel;

// The picture the page shows behind everything, tiled: chosen, replaced and removed, with the canvas's
// pattern, the page settings window's preview and the picture files of the page folder kept in step.
class PageBackgroundPicture {
public:
    // The page settings window shown now; null while none is.
    using SettingsPanel = std::function<PageSettingsPanel*()>;
    PageBackgroundPicture(PageContent& content, SettingsPanel settingsPanel);

    // Asks for a picture in an open panel; the chosen one replaces the page's background picture, which
    // the canvas shows as its pattern. Cancelling changes nothing.
    void newBackground();
    // The picture of the file becomes the page's background; a file that cannot be read is named in an
    // alert and the page keeps its background.
    void takeBackgroundFrom(const QString& path);
    // The page goes back to plain white and the background picture files leave the page folder.
    void removeBackground();
    // The settings window shows the background picture while the canvas shows it as its pattern; a canvas
    // without the pattern means the page has no background picture.
    void refreshBackgroundPattern();

private:
    PageContent& m_content;
    PageSettings& m_settings;
    SettingsPanel m_settingsPanel;
};
