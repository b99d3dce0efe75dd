// Precompiled header of kemora_ui.
#pragma once
#include "app/pch_core.h"
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
