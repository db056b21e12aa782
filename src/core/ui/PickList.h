#pragma once
// A drop-down list the user can only pick from, with the selection rules of the settings dialogs:
// filling leaves nothing chosen and runs nothing; choosing an entry from code runs the list's
// change handler exactly as a user's pick does (also when the entry was already chosen); a dialog
// suspends every handler of its lists while it loads through a shared HandlerGate.
//
//   PickList* c = new PickList(page);
//   c->fill(texts);                        // nothing chosen
//   c->setHandler([this] { Combo1_Click(5); });
//   c->select(2);                          // chosen, handler runs
//
// Entries carry a 32-bit item data (Qt::UserRole), as ModPubFun's combo helpers read it.
#include "core/ModPubFun.h"

#include <QComboBox>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>

// Suspends the handlers of every list that shares it while a dialog loads (nests).
class HandlerGate
{
public:
    bool open() const { return closed_ == 0; }
    class Closed
    {
    public:
        explicit Closed(HandlerGate& g) : g_(g) { ++g_.closed_; }
        ~Closed() { --g_.closed_; }
        Closed(const Closed&) = delete;
        Closed& operator=(const Closed&) = delete;

    private:
        HandlerGate& g_;
    };

private:
    int closed_ = 0;
};

class PickList : public QComboBox
{
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit PickList(QWidget* parent = nullptr);

    // Runs on every choice of an entry, the user's (mouse, keys, wheel) or the code's.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Handlers are skipped while gate is closed (nullptr: never skipped). Not owned.
    void setGate(const HandlerGate* gate) { gate_ = gate; }

    // Replaces the entries (item data 0, or data[i] where given); nothing chosen, no handler.
    void fill(const QStringList& texts, const QList<int32_t>& data = {});
    void fill(std::span<const ComboItemRec> entries);

    // Chooses entry index (-1: none) and runs the handler as a user's pick would (not for -1).
    void select(int index);
    // Chooses the first entry with this item data, entry 0 when none has it or itemData < 0
    // (nothing in an empty list), and runs the handler.
    void selectByItemData(int32_t itemData);
    // Chooses the first entry equal to text (exact), else entry 0 (nothing in an empty list), and
    // runs the handler.
    void selectByText(const QString& text);
    // Shows entry index as chosen without running the handler (a window mirroring its logic).
    void showIndex(int index);

    // Item data of the chosen entry; def when nothing is chosen.
    int32_t currentData(int32_t def = 0) const;

    // Enter with the list closed moves the focus to the next control (default) instead of reaching
    // the dialog's buttons; off: Enter is left to the dialog.
    void setEnterMovesFocus(bool on) { enterMovesFocus_ = on; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void runHandler();

    Handler handler_;
    const HandlerGate* gate_ = nullptr;
    bool enterMovesFocus_ = true;
};
