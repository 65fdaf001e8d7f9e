// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QHash>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QAbstractItemView;
class QHelpEngine;
class QLineEdit;
class QSplitter;
class QTabWidget;

namespace vexl {

// Shows help pages: qthelp:// pages from the help file, qrc: pages of the run-time's own. A link
// to another page of the help file opens in place; a web or mail link is handed to the desktop
// when the user clicks it; any other address is not followed.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QHelpEngine *engine, QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void follow(const QUrl &link);
    QHelpEngine *m_engine;
    static constexpr qsizetype kReadLimit = 4 << 20;
    QHash<QUrl, QByteArray> m_read; // what this browser read from the help file
    qsizetype m_readBytes = 0;
};

// A help window of one help file. The main window has the contents, the keyword index and the
// full-text search beside its pages; a named window shows pages only. Closing it only hides it:
// the help engine's lists live in it and go with the help file's other windows on HELP_QUIT.
// The lists are made once the first page is painted (or when something asks for them before), so
// the page a user asked for comes up without waiting for them.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    HelpWindow(QHelpEngine *engine, const QString &name, const QString &caption, QWidget *parent = nullptr);

    const QString &name() const { return m_name; }
    HelpBrowser *browser() const { return m_browser; }
    bool hasNavigation() const { return m_navigation; }
    // Which list the main window shows: 0 contents, 1 index, 2 search.
    int currentList() const;
    QString indexFilter() const;
    // The contents tree and the keyword index of the main window, made now if they are not yet.
    QAbstractItemView *contentsView();
    QAbstractItemView *indexView();
    // Starts filling the contents and the index in the background, unless they are filled or being
    // filled already.
    void fillLists();

    void showPage(const QUrl &url);
    void showContentsList();
    // The index with the first keyword that starts with key selected; an empty key shows its start.
    void showIndex(const QString &key);
    void showSearch();
    // Puts the window where it was when it was last closed, in this run or an earlier one.
    void restorePlace();
    void savePlace() const;

Q_SIGNALS:
    void helpOnHelpRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeLists();
    void makeSearch();
    void filterIndex(const QString &key);

    QString m_name;
    HelpBrowser *m_browser;
    bool m_navigation = false;
    int m_list = 0; // the list to show once the lists are made
    QSplitter *m_split = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    QWidget *m_searchPage = nullptr;
    bool m_searchMade = false;
    QHelpEngine *m_engine;
};

// A pop-up topic: a small frameless browser that closes on Esc or a click elsewhere.
class HelpPopup : public HelpBrowser
{
    Q_OBJECT
public:
    explicit HelpPopup(QHelpEngine *engine);
    // Shows the page near the pointer, sized to its text.
    void popUp(const QUrl &url);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace vexl
