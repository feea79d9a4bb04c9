#pragma once
// The pipe and tubing window (Materials > Pipe and Tubing Data, and "Pipe Data" of the steam
// window): ten materials and their standard sizes from the pipe table; for the size picked, its
// wall, areas, weight, the material's density, modulus and service limit, the section's moment of
// inertia, section modulus and radius of gyration, and the velocity of the flow typed. "Copy  Data
// to  BEAMS  Module" hands the section to the beam calculator, which computes with it at once.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <vector>

#include "common/fields.h"
#include "fluids/pipe_data_calc.h"
#include "shell/kit/kit_window.h"

namespace kvt {

class pipedata : public KitWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "pipedata";
    static constexpr char kMenuItem[] = "pipetube";
    static constexpr int kHelpId = 1870;

    pipedata();

    void Form_Load() override;

    // A material picked (by the user or by the load): its section read afresh, its first size shown.
    void Combo1_Click();
    // A size picked: its properties and the velocity of the flow in txt_gpm.
    void Combo2_Click();
    // Enter in the flow box: the velocity only; the focus stays.
    void txt_gpm_KeyPress();
    // beam_handoff: the section's I, Z and E into the beam calculator, which recalculates.
    void btn_send_to_beams_Click();
    void Command2_Click();  // Print
    void Command1_Click();  // Help
    void btn_exit_Click();

    QLabel* Label1;     // "Material"
    QComboBox* Combo1;  // the material
    QLabel* Label3;     // "Size"
    QLabel* lbl_type;
    QLabel* Label5;     // O.D.
    QLabel* Label6;     // I.D.
    QComboBox* Combo2;  // the size, in columns under the titles
    QLineEdit* txt_wall;
    QLineEdit* txt_ins_area;
    QLineEdit* txt_mat_area;
    QLineEdit* txt_density;
    QLineEdit* txt_weight;
    QLineEdit* txt_elastic_mod;
    QLineEdit* txt_max_service_temp;
    QLineEdit* txt_moment_of_inertia;
    QLineEdit* txt_section_modulus;
    QLineEdit* txt_radius_of_gyration;
    QLineEdit* txt_gpm;
    QLineEdit* txt_fps;
    QLabel* Label2;   // wall
    QLabel* Label4;   // inside area
    QLabel* Label7;   // annular area
    QLabel* Label8;   // density
    QLabel* Label9;   // weight
    QLabel* Label10;  // modulus
    QLabel* Label11;  // temperature
    QLabel* Label21;  // moment of inertia
    QLabel* Label22;  // section modulus
    QLabel* Label20;  // radius of gyration
    QLabel* Label18;  // flow
    QLabel* Label17;  // velocity
    QFrame* Line1;    // rule under the lists
    QFrame* Line2;    // rule above the buttons
    QPushButton* btn_send_to_beams;
    QPushButton* Command2;  // "Print"
    QPushButton* Command1;  // "Help"
    QPushButton* btn_exit;

    // The section line of each material, in list order.
    QStringList section_keys;
    // The current material's values and sizes, in the window's units.
    double material_density = 0;
    double material_modulus = 0;
    double material_max_temp = 0;
    std::vector<PipeRow> pipe_rows;
    // The inside area of the size last picked, which the flow box uses.
    double inside_area = 0;

  private:
    void createControls();
    void layOut();
    void wireFields();
    // The column titles stand over the size list's character columns.
    void placeColumnTitles();
    void clearResults();
    // A negative flow is named in a message and the flow box shows its accepted text again; true
    // when the action goes on with the flow as it now shows (false: the flow's own Enter was
    // refused, where `entered`).
    bool settled(bool entered);

    QWidget* titles_ = nullptr;
    // The pipe table was told damaged or missing as the window opened: one message per opening,
    // so a material pick then tells nothing more.
    bool tableTold_ = false;
    // One beep per user action: a material pick reads the section and shows its first size.
    ActionWriter action_;
};

}  // namespace kvt
