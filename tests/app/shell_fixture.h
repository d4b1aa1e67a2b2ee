#pragma once

#include "app/login_window.h"
#include "app_fixture.h"
#include "db/databases.h"
#include "db/password.h"
#include "forms/status_bar.h"

#include <QFile>

// A main window made as the program makes it, on a Data folder of the test's own with the users'
// database: the first show runs with the login, and `login` plays the user at the login window.
class ShellTest : public AppTest {
public:
    std::function<void(app::LoginWindow&)> login;
    int loginShown = 0;

    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(dataFolder() + QStringLiteral("/sql")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/sql/TovarBase.sql"), dataFolderPath(QStringLiteral("sql/TovarBase.sql"))));
    }

    // Users besides the administrator of the default data ("stavlo"): a limited user "Петров"
    // with the password "секрет" works in the limited mode.
    void addLimitedUser()
    {
        static const QString hash = db::hashPassword(QStringLiteral("секрет"));
        db::Databases dbs(programFolder());
        dbs.exec(db::Base::TovarBase,
                 QStringLiteral("INSERT INTO Quemlin (id, FamName, PasParol, Dostup, Primech, idVers) VALUES (2, ?, ?, ?, ?, ?)"),
                 {QStringLiteral("Петров"), hash, false, QStringLiteral("Ограниченный доступ (Не может менять цены)"),
                  app::kLimitedMode});
    }
    void sql(const QString& statement)
    {
        db::Databases dbs(programFolder());
        dbs.exec(db::Base::TovarBase, statement);
    }

    // The window as created (no first show yet).
    app::MainWindow& create(const QString& mode = app::kFullMode)
    {
        app::Session s;
        s.programFolder = programFolder();
        s.accessMode = mode;
        window = std::make_unique<app::MainWindow>(ui, s);
        window->programFilesDir = dir.path() + QStringLiteral("/pf");
        window->showModal = [this](forms::Form& form) {
            ++loginShown;
            if (login) login(static_cast<app::LoginWindow&>(form));
        };
        return *window;
    }
    app::MainWindow& show(const QString& mode = app::kFullMode)
    {
        auto& w = create(mode);
        w.runCommand([&] { w.FormShow(); });
        return w;
    }

    // A user at the login window: types the password and presses "Войти".
    static void typeAndEnter(app::LoginWindow& l, const QString& password)
    {
        for (QChar c : password) l.edit(QStringLiteral("sEdit1")).typeChar(c);
        l.button(QStringLiteral("sButton1")).click();
    }

    forms::StatusBar& status() const { return window->get<forms::StatusBar>(QStringLiteral("StatusBar1")); }
    QStringList statusTexts() const
    {
        QStringList t;
        for (int i = 0; i < status().panelCount(); ++i) t << status().panelText(i);
        return t;
    }
    bool shown(const char16_t* item) const { return window->menuItem(QString::fromUtf16(item)).visible(); }
};
