#pragma once
// The steam pipe sizing window (HVAC > Steam Pipe Sizing): the flow of steam a pipe carries for a
// pressure drop over its length, and, on Enter in the flow box, the smallest pipe that carries the
// flow typed. "Pipe Data" opens the pipe and tubing window; "Steam Table" the saturated steam table
// by pressure. The window's state is the text of its five boxes and the flow last typed for a
// sizing: while the flow box shows the flow of the size found, Enter there sizes for the flow
// typed again, so the same Enter gives the same pipe.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/typed_entry.h"
#include "fluids/steam_calc.h"
#include "shell/kit/box_binding.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class steamflo : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "steamflo";
    static constexpr char kMenuItem[] = "Steam_pipe";
    static constexpr int kHelpId = 1420;
    // The table "Steam Table" asks the viewer for, and its help topic.
    static constexpr int kSteamTableHelpId = 1370;

    steamflo();

    void Form_Load() override;

    // Enter in an input box: the flow of the pipe.
    void txt_length_KeyPress();
    void txt_dia_KeyPress();
    void txt_density_KeyPress();
    void txt_pressure_drop_KeyPress();
    // Enter in the flow box: the pipe for the flow.
    void txt_flow_KeyPress();
    void Command1_Click();  // "Pipe Data"
    void Command2_Click();  // "Steam Table"
    void Command3_Click();  // "Print"
    void Command4_Click();  // "Exit"

    QLineEdit* txt_length;
    QLineEdit* txt_dia;
    QLineEdit* txt_density;
    QLineEdit* txt_pressure_drop;
    QLineEdit* txt_flow;
    // The five boxes bound to their fields: the runs read and write through it, tests too.
    BoxBinding<SteamTexts> boxes;
    QLabel* Label13;        // length
    QLabel* Label4;         // diameter
    QLabel* Label6;         // density
    QLabel* Label5;         // pressure drop
    QLabel* Label7;         // flow
    QPushButton* Command1;  // "Pipe Data"
    QPushButton* Command2;  // "Steam Table"
    QPushButton* Command3;  // "Print"
    QPushButton* Command4;  // "Exit"

  private:
    void createControls();
    void layOut();
    void wireFields();

    void writeBack(const SteamResult& r);
    void steamFlow();

    // The flow typed for the last sizing.
    TypedEntry wanted_;
};

}  // namespace kvt
