#include "mechanical/drives/sprocket_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "mechanical/drives/roller_chain.h"
#include "mechanical/drives/sprocket_scripts.h"
#include "shell/general.h"

namespace kvt {

namespace {

const QString& kCatalogueFile = kSprocketCatalogueFile;
const QString kWithoutCatalogue = QStringLiteral("the hub data of chains 40 and 50 cannot be shown");
// The temporary script each writer leaves in the data folder.
const QString kTempScript = QStringLiteral("T-E-M-P.SCR");
// How long a writer shows "WORKING..." after the files are written, in milliseconds.
constexpr int kScriptWaitMs = 500;
constexpr int kBoxWidth = 110;  // every box and list, in pixels
constexpr int kListRows = 10;   // the lists drop down 10 entries at a time

}  // namespace

SPROCKET::SPROCKET() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Roller  Chain  Sprockets"));
    createControls();
    layOut();
    wireFields();
}

void SPROCKET::createControls() {
    CMB_RC = NewTypedList(this, "CMB_RC", kHelpId, kBoxWidth, kListRows);
    TXT_TEETH = NewBox(this, "TXT_TEETH", kHelpId, kBoxWidth, QStringLiteral("9"));
    CMB_SPROCKET_TYPE = NewTypedList(this, "CMB_SPROCKET_TYPE", kHelpId, 0, kListRows);
    CMB_SPROCKET_TYPE->setMinimumWidth(170);
    TXT_BORE = NewBox(this, "TXT_BORE", kHelpId, kBoxWidth, QStringLiteral(" "));
    TypingClearsSelection(CMB_RC);
    TypingClearsSelection(CMB_SPROCKET_TYPE);

    TXT_PITCH = NewResultBox(this, "TXT_PITCH", kHelpId, kBoxWidth);
    TXT_ROLLER = NewResultBox(this, "TXT_ROLLER", kHelpId, kBoxWidth);
    // The plate thickness is an ordinary box: it takes the focus and typing, and the next
    // calculation writes over it.
    txt_plate_thickness = NewBox(this, "txt_plate_thickness", kHelpId, kBoxWidth, QStringLiteral(" "));
    TXT_PITCHDIA = NewResultBox(this, "TXT_PITCHDIA", kHelpId, kBoxWidth);
    TXT_OUTDIA = NewResultBox(this, "TXT_OUTDIA", kHelpId, kBoxWidth);
    TXT_HUBDIA = NewResultBox(this, "TXT_HUBDIA", kHelpId, kBoxWidth);
    TXT_MAXBORE = NewResultBox(this, "TXT_MAXBORE", kHelpId, kBoxWidth);
    TXT_OALENGTH = NewResultBox(this, "TXT_OALENGTH", kHelpId, kBoxWidth);
    TXT_KEYSEAT = NewResultBox(this, "TXT_KEYSEAT", kHelpId, kBoxWidth);
    for (QLineEdit* box : {TXT_PITCH, TXT_ROLLER, TXT_PITCHDIA, TXT_OUTDIA, TXT_HUBDIA, TXT_MAXBORE,
                           TXT_OALENGTH, TXT_KEYSEAT})
        box->setText(QStringLiteral(" "));

    LBL_RC = NewCaption(this, "LBL_RC", QStringLiteral("ANSI Chain Size"));
    LBL_TEETH = NewCaption(this, "LBL_TEETH", QStringLiteral("Number of Teeth"));
    LBL_TYPE = NewCaption(this, "LBL_TYPE", QStringLiteral("Sprocket Type"));
    LBL_BORE = NewCaption(this, "LBL_BORE");
    LBL_PITCH = NewCaption(this, "LBL_PITCH");
    LBL_ROLLER = NewCaption(this, "LBL_ROLLER");
    lbl_plate = NewCaption(this, "lbl_plate");
    LBL_PITCHDIA = NewCaption(this, "LBL_PITCHDIA");
    LBL_OUTDIA = NewCaption(this, "LBL_OUTDIA");
    LBL_HUBDIA = NewCaption(this, "LBL_HUBDIA");
    LBL_MAXBORE = NewCaption(this, "LBL_MAXBORE");
    LBL_OALENGTH = NewCaption(this, "LBL_OALENGTH");
    LBL_KEYSEAT = NewCaption(this, "LBL_KEYSEAT");

    btn_calc = NewButton(this, "btn_calc", QStringLiteral("CALCULATE"), kHelpId, &SPROCKET::btn_calc_click);
    btn_calc->setFocusPolicy(Qt::NoFocus);
    btn_calc->hide();
    btn_clear = NewButton(this, "btn_clear", QStringLiteral("Clear"), kHelpId, &SPROCKET::btn_clear_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &SPROCKET::Command1_Click);
    BTN_QUIT = NewButton(this, "BTN_QUIT", QStringLiteral("Exit"), kHelpId, &SPROCKET::BTN_QUIT_Click);

    Frame1 = NewGroupBox(this, "Frame1", QStringLiteral("Generate Autocad Script Files"), kHelpId);
    BTN_END_VIEW = NewButton(this, "BTN_END_VIEW", QStringLiteral("GENERATE   END VIEW"), kHelpId,
                             &SPROCKET::BTN_END_VIEW_Click);
    BTN_SIDE_VIEW = NewButton(this, "BTN_SIDE_VIEW", QStringLiteral("GENERATE   SIDE VIEW"), kHelpId,
                              &SPROCKET::BTN_SIDE_VIEW_Click);
    END_VIEW_COMPLETED = NewLabel(this, "END_VIEW_COMPLETED");
    SIDE_VIEW_COMPLETED = NewLabel(this, "SIDE_VIEW_COMPLETED");
    for (QLabel* status : {END_VIEW_COMPLETED, SIDE_VIEW_COMPLETED}) {
        // Red, and hidden until a writer first reports; the frame keeps its place.
        SetColours(status, {{QPalette::WindowText, QColor(255, 0, 0)}});
        status->setMinimumWidth(status->fontMetrics().horizontalAdvance(QStringLiteral("WORKING...")) + 8);
        KeepPlaceWhenHidden(status);
        status->hide();
    }
}

void SPROCKET::layOut() {
    // Left: the inputs, then the chain's dimensions; right: the sprocket's.
    QGridLayout* left = CaptionColumn({{LBL_RC, CMB_RC},
                                       {LBL_TEETH, TXT_TEETH},
                                       {LBL_TYPE, CMB_SPROCKET_TYPE},
                                       {LBL_BORE, TXT_BORE},
                                       RowGap(12),
                                       {LBL_PITCH, TXT_PITCH},
                                       {LBL_ROLLER, TXT_ROLLER},
                                       {lbl_plate, txt_plate_thickness}},
                                      10, 8);
    for (QWidget* w : {static_cast<QWidget*>(CMB_RC), static_cast<QWidget*>(TXT_TEETH),
                       static_cast<QWidget*>(TXT_BORE), static_cast<QWidget*>(TXT_PITCH),
                       static_cast<QWidget*>(TXT_ROLLER), static_cast<QWidget*>(txt_plate_thickness)})
        left->setAlignment(w, Qt::AlignLeft);

    QGridLayout* right = CaptionColumn({{LBL_PITCHDIA, TXT_PITCHDIA},
                                        {LBL_OUTDIA, TXT_OUTDIA},
                                        {LBL_HUBDIA, TXT_HUBDIA},
                                        {LBL_MAXBORE, TXT_MAXBORE},
                                        {LBL_OALENGTH, TXT_OALENGTH},
                                        {LBL_KEYSEAT, TXT_KEYSEAT}},
                                       10, 8);

    auto* scripts = new QGridLayout(Frame1);
    scripts->setHorizontalSpacing(12);
    scripts->setVerticalSpacing(8);
    scripts->addWidget(BTN_END_VIEW, 0, 0);
    scripts->addWidget(END_VIEW_COMPLETED, 0, 1);
    scripts->addWidget(BTN_SIDE_VIEW, 0, 2);
    scripts->addWidget(SIDE_VIEW_COMPLETED, 0, 3);
    scripts->setColumnStretch(1, 1);
    scripts->setColumnStretch(3, 1);
    for (QPushButton* b : {BTN_END_VIEW, BTN_SIDE_VIEW}) b->setMinimumWidth(180);

    LayOutAboveButtons(this, Column(16, {Row(28, {left, right}), Frame1}),
                       ButtonRow({btn_clear, Command1, BTN_QUIT}, 84), QMargins(16, 16, 16, 16), 16);
}

void SPROCKET::wireFields() {
    boxes = {{TXT_PITCH, &SprocketTexts::pitch},           {TXT_ROLLER, &SprocketTexts::roller},
             {txt_plate_thickness, &SprocketTexts::plate}, {TXT_TEETH, &SprocketTexts::teeth},
             {TXT_PITCHDIA, &SprocketTexts::pitch_dia},    {TXT_OUTDIA, &SprocketTexts::outside_dia},
             {TXT_HUBDIA, &SprocketTexts::hub_dia},        {TXT_MAXBORE, &SprocketTexts::max_bore},
             {TXT_OALENGTH, &SprocketTexts::oa_length},    {TXT_KEYSEAT, &SprocketTexts::keyseat}};
    ListEnterField(CMB_RC, [this] { CMB_RC_KeyPress(); });
    NumericField(TXT_TEETH, [this] { TXT_TEETH_KeyPress(); });
    NumericField(TXT_BORE, [this] { TXT_BORE_KeyPress(); });
    // Enter in the type list picks nothing: a typed type is no entry.
    ListEnterField(CMB_SPROCKET_TYPE, {}, AfterEnter::NoTab);
    for (QLineEdit* box : {TXT_PITCH, TXT_ROLLER, TXT_PITCHDIA, TXT_OUTDIA, TXT_HUBDIA, TXT_MAXBORE,
                           TXT_OALENGTH, TXT_KEYSEAT})
        SkipField(box);

    // A pick runs the calculation, by the user or by Clear, whenever it changes the selection.
    OnPicked(CMB_RC, this, &SPROCKET::CMB_RC_Click);
    OnPicked(CMB_SPROCKET_TYPE, this, &SPROCKET::CMB_SPROCKET_TYPE_Click);

    SetTabOrder({CMB_RC, TXT_TEETH, CMB_SPROCKET_TYPE, TXT_BORE, TXT_PITCH, TXT_ROLLER, txt_plate_thickness,
                 TXT_PITCHDIA, TXT_OUTDIA, TXT_HUBDIA, TXT_MAXBORE, TXT_OALENGTH, TXT_KEYSEAT, BTN_END_VIEW,
                 BTN_SIDE_VIEW, btn_clear, Command1, BTN_QUIT});
}

void SPROCKET::Form_Load() {
    SetCaptions(si(), {{LBL_BORE, "Bore Diameter (in)", "Bore Diameter (mm)"},
                       {LBL_PITCH, "Chain Pitch (in)", "Chain Pitch (mm)"},
                       {LBL_ROLLER, "Roller Diameter (in)", "Roller Diameter (mm)"},
                       {LBL_PITCHDIA, "Pitch Diameter (in)", "Pitch Diameter (mm)"},
                       {LBL_OUTDIA, "Outside Diameter (in)", "Outside Diameter (mm)"},
                       {lbl_plate, "Plate Thickness (in)", "Plate Thickness (mm)"},
                       {LBL_HUBDIA, "Hub Diameter (in)", "Hub Diameter (mm)"},
                       {LBL_MAXBORE, "Max. Bore Diameter (in)", "Max. Bore Diameter (mm)"},
                       {LBL_OALENGTH, "Overall Length (in)", "Overall Length (mm)"},
                       {LBL_KEYSEAT, "Keyseat (in)", "Keyseat (mm)"}});
    // Both lists show a text with no entry selected: the first calculation shows no hub data.
    // The hub catalogue is read at each calculation that needs it; a damaged one is told once, here.
    {
        DataFileReport report(kCatalogueFile);
        (void)ReadSprocketCatalogue(DataFilePath(kCatalogueFile), &report);
        catalogueWarned_ = TellDataFile(this, report, kWithoutCatalogue);
    }
    FillUnselected(CMB_SPROCKET_TYPE, SprocketTypeNames(), QStringLiteral("FINISHED BORE"));
    FillUnselected(CMB_RC, RollerChainNumbers(), QStringLiteral("40"));
    btn_calc_click();
}

void SPROCKET::btn_calc_click() {
    const SprocketInputs in{CMB_RC->currentText(), TXT_TEETH->text(), CMB_SPROCKET_TYPE->currentIndex(),
                            TXT_BORE->text()};
    // The catalogue's report says why it could not be read, a file over the limit as too large.
    DataFileReport report(kCatalogueFile);
    const SprocketResult r = CalculateSprocket(in, sprocket, si(), [&report] {
        return ReadSprocketCatalogue(DataFilePath(kCatalogueFile), &report);
    });
    if (r.teeth_raised) platform().beep();
    ActionWriter::Scope action(action_);
    boxes.write(action_.writer(), r);
    if (r.catalogue_unreadable && !catalogueWarned_) {
        catalogueWarned_ = true;
        TellDataFile(this, report, kWithoutCatalogue);
    }
}

void SPROCKET::btn_clear_Click() {
    ActionWriter::Scope action(action_);
    // Each pick that changes a list runs the calculation with what has been set so far.
    CMB_RC->setCurrentIndex(0);
    TXT_TEETH->setText(QStringLiteral("9"));
    TXT_BORE->clear();
    CMB_SPROCKET_TYPE->setCurrentIndex(kTypeBMinBore);
    TXT_PITCHDIA->clear();
    TXT_OUTDIA->clear();
    TXT_KEYSEAT->clear();
    TXT_TEETH->setFocus(Qt::OtherFocusReason);
}

void SPROCKET::Command1_Click() { PrintSelf(); }

void SPROCKET::BTN_QUIT_Click() { unloadSelf(); }

SPROCKET::~SPROCKET() = default;

void SPROCKET::BTN_END_VIEW_Click() { writeScript(true); }

void SPROCKET::BTN_SIDE_VIEW_Click() { writeScript(false); }

void SPROCKET::showStatus(QLabel* status, const QString& text) {
    status->setText(text);
    status->show();
    status->repaint();
}

void SPROCKET::writeScript(bool endView) {
    if (scriptRunning_) {
        if (endView != waitingView_) pendingView_ = endView;
        return;
    }
    QLabel* status = endView ? END_VIEW_COMPLETED : SIDE_VIEW_COMPLETED;

    FileDialogRequest dialog;
    dialog.title = QStringLiteral("Script File Name");
    dialog.filter = QStringLiteral("Script Files (*.scr)|*.scr|All Files (*.*)|*.*");
    dialog.filterIndex = 1;
    dialog.offeredName = endView ? QStringLiteral("sprock-e.scr") : QStringLiteral("sprock-s.scr");
    dialog.confirmOverwrite = false;
    const std::optional<QString> chosen = platform().saveFileName(this, dialog);
    if (!chosen) return;

    // The tooth count as the box reads now; the outline is that of the last calculation.
    sprocket.teeth = ReadNumber(TXT_TEETH->text());
    showStatus(status, QStringLiteral("WORKING..."));
    const ScriptRequest request{sprocket, sprocket.teeth, CMB_SPROCKET_TYPE->currentText(),
                                TXT_HUBDIA->text(), si()};
    const ScriptLines lines = endView ? EndViewScript(request) : SideViewScript(request);

    // The temporary script, then its copy: the first failure ends the writer.
    const QString temp = DataFilePath(kTempScript);
    QString drive;
    int error = WriteScriptFile(temp, lines.temp, false, &drive);
    if (!error) error = lines.error;
    QStringList copy;
    if (!error) error = ReadScriptFile(temp, copy, &drive);
    QString failed = temp;  // the file a refusal names
    if (!error) {
        for (QString& line : copy) line = CopyScriptLine(line);
        error = WriteScriptFile(*chosen, copy, true, &drive);
        failed = *chosen;
    }
    if (error) {
        platform().messageBox(this, ScriptErrorText(error, drive, failed), Msg::OkOnly, kAppTitle);
        showStatus(status, QStringLiteral("FAILED"));
        return;
    }

    scriptRunning_ = true;
    waitingView_ = endView;
    if (!scriptTimer_) {
        scriptTimer_ = platform().createTimer();
        scriptTimer_->setInterval(kScriptWaitMs);
        scriptTimer_->setCallback([this] { scriptWaitOver(); });
        // The writer pressed during the wait, started once the wait's own call has returned.
        pendingTimer_ = platform().createTimer();
        pendingTimer_->setInterval(0);
        pendingTimer_->setCallback([this] {
            pendingTimer_->stop();
            if (const std::optional<bool> next = std::exchange(pendingView_, std::nullopt))
                writeScript(*next);
        });
    }
    scriptTimer_->start();
}

void SPROCKET::scriptWaitOver() {
    scriptTimer_->stop();
    scriptRunning_ = false;
    showStatus(waitingView_ ? END_VIEW_COMPLETED : SIDE_VIEW_COMPLETED, QStringLiteral("FINISHED"));
    // The other button, pressed while this writer waited, writes its script now: once this
    // timer's call has returned, so that its own file dialog and wait start afresh.
    if (pendingView_) pendingTimer_->start();
}

}  // namespace kvt
