A0
A1Schulname
B30405
R0R12  Raum 12
R0Aula Aula
R0104  Raum 104
L0MUE  Müller
L0SCHMISchmidt
L0KOCH Koch
L0BAUERBauer
K07a   Klasse 7a
K07b   Klasse 7b
K08a   Klasse 8a
K09c   Klasse 9c
U1   7a   MUE  Ma
U1   7b             
PL304R12  
U0
U1   8a   SCHMIRel
U1        KOCH Eth
PL205Aula 205104  
U0
U1   7a   MUE  Ma
U1   7b             
PL102R12  
U0
Dateiende
