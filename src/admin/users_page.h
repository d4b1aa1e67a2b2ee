#pragma once

#include "admin/services.h"
#include "app/main_window.h"
#include "forms/data_grid.h"

#include <QStringList>

namespace admin {

// The users table `Quemlin` on the page "Доступ юзеров" (`sTabSheet75`). Passwords are stored as
// salted hashes and never read back: the grid has no password column, and the password edit
// `sEdit545` only takes a new password (masked); overwriting a user with it empty keeps the
// stored password.
class UsersPage {
public:
    UsersPage(app::MainWindow& window, forms::TabSheet& page, const Services& services);

    void N61Click();
    void sButton13Click();        // loads the users
    void TableUserAfterScroll();  // the current user into the edits
    void sSpeedButton1Click();    // add
    void sSpeedButton2Click();    // overwrite the current user
    void sSpeedButton3Click();    // delete the current user

private:
    // What add and overwrite share; adding = true inserts a row, false rewrites the current one.
    void writeUser(bool adding);

    app::MainWindow& m_window;
    forms::TabSheet& m_page;
    const Services& m_services;
    forms::DataGrid& m_grid;
};

// The users grid's layout: the column layout of the users less its password column.
QStringList usersGridLayout();

}  // namespace admin
