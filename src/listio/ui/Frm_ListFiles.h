#pragma once
// The list import window (modeless, one at a time), the list export window (modal) and the
// conflict report. Both list windows hold one button and one path box per list kind (kinds 4, 6
// and 7 hidden), the set button, the action button and Close; the work is Frm_ListFiles_Logic's.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QTableWidget;

class Frm_ListFilesBase : public QDialog
{
    Q_OBJECT
public:
    std::array<QPushButton*, 20> CommandIn{};
    std::array<QLineEdit*, 20> Text_File{};
    QPushButton* Command_List = nullptr;
    QPushButton* Command_Action = nullptr;  // Command_Import / Command_Export
    QPushButton* Command_Close = nullptr;
    // The texts of the path boxes.
    std::array<QString, 20> paths() const;

protected:
    Frm_ListFilesBase(QWidget* parent, const char* name, int captionId, int listId, int actionId);
    virtual QString pick(int kind) = 0;
};

class Frm_Import : public Frm_ListFilesBase
{
    Q_OBJECT
public:
    // Loading clears gImportDone. The window closes after an import that refused no file.
    explicit Frm_Import(QWidget* parent = nullptr);
    // Registers "Frm_Import": shows the one import window without waiting (creating it when none).
    static void Install();
    // The import window when one is open.
    static Frm_Import* Loaded();
    void Command_Import_Click();
    void Command_List_Click();

protected:
    QString pick(int kind) override;
};

class Frm_Export : public Frm_ListFilesBase
{
    Q_OBJECT
public:
    explicit Frm_Export(QWidget* parent = nullptr);
    // Registers "Frm_Export": the export window, modal.
    static void Install();
    void Command_Export_Click();
    void Command_List_Click();

protected:
    QString pick(int kind) override;
};

class Frm_Conflict : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_Conflict(QWidget* parent = nullptr);
    QTableWidget* MSFlexGrid1 = nullptr;
    QPushButton* CommandClose = nullptr;
};
