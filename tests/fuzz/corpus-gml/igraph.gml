Creator "igraph version 0.10.2 Mon Dec 21 00:56:47 2026"
Version 1
graph
[
  directed 0
  node
  [
    id 0
    x -36.1559892466568
    y -118.053148376537
  ]
  node
  [
    id 1
    x 1351.67094354601
    y 167.924065064655
  ]
  node
  [
    id 2
    x -469.706525334545
    y 632.681617713256
  ]
  node
  [
    id 3
    x -181.200120475438
    y 848.996486584242
  ]
  node
  [
    id 4
    x -414.42194132108
    y 636.091786900268
  ]
  node
  [
    id 5
    x 1147.14102246653
    y 23.318002874396
  ]
  node
  [
    id 6
    x 689.499031287788
    y 804.187943447943
  ]
  node
  [
    id 7
    x 275.217171223901
    y 645.730625877666
  ]
  node
  [
    id 8
    x 353.869771882346
    y 573.751167663116
  ]
  node
  [
    id 9
    x 653.819329211429
    y 856.912502070547
  ]
  node
  [
    id 10
    x -231.701778190335
    y 138.623590148577
  ]
  node
  [
    id 11
    x -428.226737142073
    y 293.860094699147
  ]
  edge
  [
    source 1
    target 0
  ]
  edge
  [
    source 7
    target 0
  ]
  edge
  [
    source 2
    target 1
  ]
  edge
  [
    source 9
    target 1
  ]
  edge
  [
    source 3
    target 2
  ]
  edge
  [
    source 5
    target 2
  ]
  edge
  [
    source 4
    target 3
  ]
  edge
  [
    source 11
    target 3
  ]
  edge
  [
    source 5
    target 4
  ]
  edge
  [
    source 8
    target 4
  ]
  edge
  [
    source 6
    target 5
  ]
  edge
  [
    source 7
    target 6
  ]
  edge
  [
    source 8
    target 7
  ]
  edge
  [
    source 9
    target 8
  ]
  edge
  [
    source 11
    target 8
  ]
  edge
  [
    source 9
    target 7
  ]
  edge
  [
    source 10
    target 9
  ]
  edge
  [
    source 10
    target 2
  ]
  edge
  [
    source 11
    target 10
  ]
  edge
  [
    source 11
    target 0
  ]
  edge
  [
    source 11
    target 7
  ]
]
