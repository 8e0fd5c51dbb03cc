#include "PreviewUnit.h"

TPreviewForm* PreviewForm = nullptr;

TPreviewForm::TPreviewForm(QWidget* parent)
    : QWidget(parent)
{
}

void TPreviewForm::FillReport()
{
}

void TPreviewForm::Preview(QWidget*)
{
}

void TPreviewForm::Print(QPrinter&)
{
}
