/*
 * Builds a settings form in code and wires its handlers: one button runs the callback handed in by
 * the creator through the main window's guard, the other hides the form and enables the main
 * window again.
 */
#include "documents/order_blank_dialog.h"

#include "app/main_window.h"

using namespace Qt::StringLiterals;

namespace documents {

OrderBlankDialog::OrderBlankDialog(app::MainWindow& main, std::function<void()> makeBlank)
    : forms::Form(u"TBlankDlg"_s, u"Настройки бланка"_s), m_main(main)
{
    auto& company = add<forms::Edit>(u"sEdit2"_s, nullptr);
    company.setCaption(u"Название компании"_s);
    auto& number = add<forms::Edit>(u"sEdit1"_s, nullptr);
    number.setCaption(u"Номер заказа"_s);
    auto& date = add<forms::DateEdit>(u"sDateEdit1"_s, nullptr);
    date.setCaption(u"Дата"_s);
    date.setDate(main.ui().now().date());
    auto& make = add<forms::Button>(u"sButton1"_s, nullptr);
    make.setCaption(u"Создать бланк"_s);
    auto& cancel = add<forms::Button>(u"sButton2"_s, nullptr);
    cancel.setCaption(u"Отменить"_s);
    cancel.setCancel(true);

    // The callback is moved into the handler, which then owns it for later clicks.
    make.onClick = [&main, makeBlank = std::move(makeBlank)] { main.guarded(makeBlank); };
    button(u"sButton2"_s).onClick = [this] { sButton2Click(); };
    // Each handler copies the pointer e, not the loop variable itself, and tests the selectAll
    // hook because it may be unset.
    for (forms::Edit* e : {&company, &number}) {
        e->onClick = [this, e] {
            if (m_main.selectAll) m_main.selectAll(*e);
        };
    }
    onClose = [] {};
}

void OrderBlankDialog::sButton2Click()
{
    setVisible(false);
    m_main.setEnabled(true);
}

}  // namespace documents
