// The safety net under every event handler: a run-time error that no procedure of the
// handler trapped is reported through Report_Error under "screen.Operation" (for example
// "frm_Inputnew.Calculate") and the handler is abandoned; the program goes on. Other C++
// exceptions are reported the same way (std::bad_alloc as error 7, others as error 5), and
// error 32755 (a cancelled dialog) is silent. Nothing escapes into Qt's event loop.
//
//   Connect_Handler(cmd_Calc, &QPushButton::clicked, this, &frm_Inputnew::cmd_Calc_Click,
//                   "frm_Inputnew.Calculate");
//
// The handler may take the signal's arguments or none of them.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace korvamo {

// Runs body under the net; true when it finished without an error.
bool Run_Handler(const std::string& name, const std::function<void()>& body);

template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection Connect_Handler(Sender* sender, Signal signal, Receiver* receiver,
                                        Handler handler, std::string name) {
    return QObject::connect(
        sender, signal, receiver, [receiver, handler, name = std::move(name)](auto&&... args) {
            Run_Handler(name, [&] {
                if constexpr (std::is_invocable_v<Handler, Receiver*, decltype(args)...>) {
                    std::invoke(handler, receiver, std::forward<decltype(args)>(args)...);
                } else if constexpr (std::is_invocable_v<Handler, Receiver*>) {
                    std::invoke(handler, receiver);
                }
            });
        });
}

}  // namespace korvamo
