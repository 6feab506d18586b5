#pragma once
// The control wrappers.
#include <fw/Static.h>
#include <fw/Button.h>
#include <fw/Edit.h>
#include <fw/ComboBox.h>
#include <fw/ListBox.h>
#include <fw/ScrollBar.h>
#include <fw/RichEditCtrl.h>
#include <fw/DateTimeCtrl.h>
#include <fw/SpinButtonCtrl.h>
#include <fw/ProgressCtrl.h>
#include <fw/ToolTipCtrl.h>
