// The holder's operations for the stored level.
#include "app/Form1.h"

void Form1Holder::LoadStoredLevel() {
    ShowLevelPercent();
}

void Form1Holder::Form1Close(MainWindow*, bool&) {
}
