#pragma once

#include "forms/form.h"

namespace forms {
class DataGrid;
}

// The login window `TForm13` "Доступ в программу" of the full mode: the user chosen in the list
// and the password typed are checked against the users table `Quemlin`, whose `PasParol` holds
// the password's hash.
namespace app {

class MainWindow;

class LoginWindow : public forms::Form {
public:
    explicit LoginWindow(MainWindow& main);

    // `FormShow`: opens `Quemlin`, lists its users and puts the list on the first of them.
    // Throws util::Error naming the database when the users cannot be read.
    void FormShow();
    // `sButton1Click` "Войти в программу": the password of the chosen user lets the user in.
    void sButton1Click();
    // `sButton2Click` "Отмена": ends the program.
    void sButton2Click();
    // `sEdit1Click`: selects the whole password.
    void sEdit1Click();
    // `sEdit1Change`: any change of the password hides "Не верный пароль".
    void sEdit1Change();

    // The users table as read, one row per user; the list follows its current row.
    forms::DataGrid& users() const;
    // After the window has closed: whether a user logged in, and that user's mode (`idVers`).
    bool loggedIn() const { return m_loggedIn; }
    bool cancelled() const;

private:
    void showCurrentUser();

    MainWindow& m_main;
    bool m_loggedIn = false;
};

}  // namespace app
