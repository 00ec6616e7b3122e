/*
 * Gathers the sweep's parameters from the form in one pass; the first read that throws ends it
 * with nothing returned.
 */
#include "read_sweep_inputs.h"

#include "common/form.h"
#include "steps_per_unit.h"

SweepInputs ReadSweepInputs(const Form& form) {
  SweepInputs in;
  in.m1 = ReadBox(form, Control::Text1);
  in.V1 = ReadBox(form, Control::Text3);
  in.V2 = ReadBox(form, Control::Text4);
  in.Vgo = ReadBox(form, Control::Text2);
  in.P = (Real(ReadBox(form, Control::Text11)) * 1000).Value();  // kW to W
  // The sweep by mean speed rewrites both speed boxes, placing V2 at V1 + dV.
  in.dV = (Real(in.V2) - in.V1).Value();
  in.Tmin = ReadBox(form, Control::Text20);
  in.kpdMin = ReadBox(form, Control::Text21);
  in.Fmin = ReadBox(form, Control::Text43);
  in.Vn = ReadBox(form, Control::Text41);
  in.Vk = ReadBox(form, Control::Text42);
  in.MS = ReadBox(form, Control::Text9);
  in.MV = ReadBox(form, Control::Text30);
  in.MT = ReadBox(form, Control::Text51);
  in.MF = ReadBox(form, Control::Text26);
  in.Mkpd = ReadBox(form, Control::Text29);
  // Only the count is kept: a typed 0.3 becomes 3 steps of 1/3.
  in.StepsPerUnit = StepsPerUnitOf(ReadBox(form, Control::Text35));
  in.k = ReadBox(form, Control::Text31);
  return in;
}
